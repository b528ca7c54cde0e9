/*
 * Places the share button by the screen's width and wires its click to ProductShare: at a width of
 * 800 it spans x 700 to 785.
 */
#include "src/States/menus/ShareButton.h"

#include <memory>

#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/app/Services.h"
#include "src/GlobalData.h"
#include "src/States/PictureSprite.h"
#include "src/States/menus/ProductShare.h"
#include "src/resource/Resource.h"
#include "src/ui/LabelButton.h"

LabelButton& ShareButton::addTo(platform::Screen& screen) {
    platform::Engine& engine = screen.engine();
    auto x = static_cast<float>(GlobalData::GetInstance()->WIDTH()) - kRightMargin;
    auto button = std::make_unique<LabelButton>(engine.pointer(), x, kTop,
                                                PictureSprite::texture(engine, resource::Resource::SHARE_BTN),
                                                kFrameWidth, kFrameHeight);
    // The callback captures the engine's own share sheet, not this local name for it, so it stays
    // usable after addTo() returns.
    platform::ShareSheet& sheet = engine.services().share;
    button->onClick([&sheet] { ProductShare::send(sheet); });
    return screen.add(std::move(button));
}
