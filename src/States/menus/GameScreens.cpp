/*
 * Supplies Main with two callables: one builds a fresh TitleState at each call, the other shows a
 * message through PopupState on the engine's screen stack.
 */
#include "src/States/menus/GameScreens.h"

#include <memory>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/ScreenStack.h"
#include "src/States/PopupState.h"
#include "src/States/menus/TitleState.h"

Main::Screens GameScreens::forMain() {
    return {
        .first = [] { return std::make_unique<TitleState>(); },
        .pushMessage = [](platform::Engine& engine,
                          const std::string& message) { PopupState::show(engine.screens(), message); },
    };
}
