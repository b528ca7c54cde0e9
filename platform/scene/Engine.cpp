/*
 * Drives the game one frame at a time: elapsed seconds go to the tweens, the screen stack and the
 * camera in turn, then the pointer's one-frame marks are cleared, the picture is drawn if wanted,
 * and popped screens are disposed. Touches arrive between frames and go to both the pointer and
 * the stage touch. Losing focus pushes a pause screen and lowers the effective rate; regaining it
 * removes that screen and restores the configured rate. Everything works on one State, which the
 * lifecycle handlers reach through a weak link.
 */
#include "platform/scene/Engine.h"

#include <algorithm>

#include "platform/app/Lifecycle.h"
#include "platform/app/Services.h"
#include "platform/scene/FocusPause.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/StageTouch.h"
#include "platform/scene/TweenRunner.h"
#include "platform/scene/ViewCamera.h"
#include "platform/video/TextureCache.h"

namespace platform {
namespace {

constexpr double kLongestFrame = 0.1;
constexpr int kUnfocusedFrameRate = 20;

}  // namespace

// Members are built in declaration order and destroyed in reverse. The camera must come before the
// pointer, which keeps a reference to it, and the tweens before the stack, because a scene object
// that dies with the stack may still call cancel() on its runner.
struct Engine::State {
    // What the lifecycle handlers reach the engine through; they outlive it in the Lifecycle.
    struct Link {
        Engine* engine;
    };

    State(Engine& engine, Services& services, Config config, ScreenFactory firstScreen)
        : services(services),
          config(config),
          firstScreen(std::move(firstScreen)),
          camera(config.screenWidth, config.screenHeight),
          pointer(camera),
          textures(services.assets, services.renderer),
          stack(engine, pointer),
          frameRate(config.frameRate),
          link(std::make_shared<Link>(Link{&engine})) {
        camera.setZoom(config.zoom);
    }

    Services& services;
    Config config;
    ScreenFactory firstScreen;
    ViewCamera camera;
    Pointer pointer;
    StageTouch stageTouch;
    TextureCache textures;
    TweenRunner tweens;
    ScreenStack stack;
    Color clearColor{0, 0, 0, 255};
    int frameRate;
    bool focused = true;
    // Not owned: the stack owns the pause screen. Null while there is none to remove on return.
    const Screen* focusPause = nullptr;
    // The handlers hold only weak pointers to this, so once the State is gone their lock() fails
    // and they do nothing.
    std::shared_ptr<Link> link;
};

Engine::Engine(Services& services, Config config, ScreenFactory firstScreen)
    : state_(std::make_unique<State>(*this, services, config, std::move(firstScreen))) {
    std::weak_ptr<State::Link> link = state_->link;
    auto onFocus = [link](bool focused) {
        if (auto alive = link.lock()) {
            Engine& engine = *alive->engine;
            State& state = *engine.state_;
            // Deactivate and Exiting both lead here; testing the stored flag makes the second one
            // do nothing, so one loss of focus pushes one pause screen.
            if (!focused && state.focused) {
                state.focused = false;
                // The end of a touch may not arrive while out of focus, and a finger still tracked
                // would make the pointer ignore the next Down.
                state.pointer.forgetTouches();
                state.stageTouch.forgetTouches();
                state.focusPause = &state.stack.push(std::make_unique<FocusPause>());
            } else if (focused && !state.focused) {
                state.focused = true;
                // Back in focus the engine runs at its start-up rate, whatever the screen on top asked.
                state.frameRate = state.config.frameRate;
                if (state.focusPause != nullptr) {
                    state.stack.remove(*state.focusPause);
                    state.focusPause = nullptr;
                }
            }
        }
    };
    services.lifecycle.on(Lifecycle::Event::Deactivate, [onFocus] { onFocus(false); });
    services.lifecycle.on(Lifecycle::Event::Exiting, [onFocus] { onFocus(false); });
    services.lifecycle.on(Lifecycle::Event::Activate, [onFocus] { onFocus(true); });
}

Engine::~Engine() = default;

void Engine::start() {
    if (state_->firstScreen) {
        state_->stack.push(state_->firstScreen());
    }
}

void Engine::handleTouch(const TouchEvent& touch) {
    state_->pointer.handle(touch);
    state_->stageTouch.handle(touch);
}

void Engine::frame(double elapsedSeconds, Picture picture) {
    State& state = *state_;
    // Negative time counts as 0, and a stall of 0.25 s as 0.1 s.
    double elapsed = std::clamp(elapsedSeconds, 0.0, kLongestFrame);
    state.tweens.advance(elapsed);
    state.stack.update(elapsed);
    state.camera.update(elapsed);
    // Comes after the stack's update, so screens have seen the presses and releases gathered since
    // the last frame.
    state.pointer.endFrame();

    if (picture == Picture::Draw) {
        draw();
    }
    // Must run before disposePopped(): the pointer is dropped while the popped screen can still be
    // told apart by its address, so a later return of focus does not remove a destroyed screen.
    if (state.focusPause != nullptr) {
        // A pause screen popped by the game is gone for good.
        bool stillThere = false;
        for (std::size_t i = 0; i < state.stack.size(); ++i) {
            stillThere = stillThere || &state.stack.at(i) == state.focusPause;
        }
        if (!stillThere) {
            state.focusPause = nullptr;
        }
    }
    state.stack.disposePopped();
}

void Engine::draw() {
    State& state = *state_;
    Renderer& renderer = state.services.renderer;
    Color clear = state.clearColor;
    clear.a = 255;  // the clear colour's alpha is not used
    renderer.clear(clear);
    state.stack.draw(renderer);
    state.camera.drawFade(renderer);
}

Services& Engine::services() {
    return state_->services;
}
ScreenStack& Engine::screens() {
    return state_->stack;
}
ViewCamera& Engine::camera() {
    return state_->camera;
}
Pointer& Engine::pointer() {
    return state_->pointer;
}
StageTouch& Engine::stageTouch() {
    return state_->stageTouch;
}
TextureCache& Engine::textures() {
    return state_->textures;
}
TweenRunner& Engine::tweens() {
    return state_->tweens;
}

int Engine::screenWidth() const {
    return state_->config.screenWidth;
}
int Engine::screenHeight() const {
    return state_->config.screenHeight;
}

void Engine::setClearColor(Color color) {
    state_->clearColor = color;
}
Color Engine::clearColor() const {
    return state_->clearColor;
}

void Engine::setFrameRate(int framesPerSecond) {
    // A request of 0 or less becomes 1, which keeps the rate usable as a divisor.
    state_->frameRate = std::max(framesPerSecond, 1);
}
int Engine::frameRate() const {
    return state_->frameRate;
}
int Engine::effectiveFrameRate() const {
    return state_->focused ? state_->frameRate : kUnfocusedFrameRate;
}
bool Engine::focused() const {
    return state_->focused;
}

}  // namespace platform
