/*
 * Lays a box with text, or two stacked help pictures, flat on the screen, and takes them away
 * again at a touch. create() takes the lock on the controls and close() gives it back, so the two
 * must stay paired. A picture's size is known only once its sheet is loaded, which is why sprites
 * are made at the origin and moved afterwards.
 */
#include "src/States/PopupState.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/StageTouch.h"
#include "platform/text/GlyphText.h"
#include "src/Entities/hud/HudLock.h"
#include "src/GlobalData.h"
#include "src/States/PictureSprite.h"
#include "src/World.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"
#include "src/resource/SizeFamilies.h"
#include "src/util/scaleFactor.h"

namespace {

// Black; its alpha is not used by the clear.
constexpr platform::Color kClearColor{0, 0, 0, 191};
constexpr platform::Color kTextColor{0, 0, 0, 255};

// Top-left corner of a picture of that size centred on (centreX, centreY).
platform::Point centredOn(float centreX, float centreY, const platform::SheetSprite& picture) {
    // A picture of 200 by 100 centred on (400, 240) gets its corner at (300, 190).
    return {centreX - picture.width / 2, centreY - picture.height / 2};
}

}  // namespace

PopupState& PopupState::show(platform::ScreenStack& screens, const std::string& text) {
    // The cast relies on push() returning the very screen it was given.
    auto& popup = static_cast<PopupState&>(screens.push(std::make_unique<PopupState>()));
    popup.mensaje(text);
    return popup;
}

PopupState::PopupState(bool _isHelp) : isHelp(_isHelp) {}

PopupState::~PopupState() = default;

void PopupState::create() {
    // With updates off while covered, a touch meant for a screen above cannot close this one.
    updateWhenCovered = false;
    drawWhenCovered = false;
    engine().setClearColor(kClearColor);
    HudLock::lock();
    if (isHelp) {
        addHelp();
    } else {
        addMessage();
    }
}

void PopupState::update(double elapsed) {
    if (engine().pointer().down()) {
        close();
    }
    platform::Screen::update(elapsed);
}

void PopupState::close() {
    // The closing touch ends over the screen beneath; its end must not reach the Hud's buttons as a
    // tap on what lay under the pop-up.
    engine().stageTouch().forgetTouches();
    // The lock is settled while this pop-up is still on the stack, so the check sees the stack
    // with it on top or within.
    HudLock::unlockUnlessKept(engine().screens());
    engine().screens().remove(*this);
}

void PopupState::mensaje(const std::string& text) {
    if (text_ != nullptr) {
        text_->setText(text);
    }
}

platform::SheetSprite& PopupState::addFixed(std::unique_ptr<platform::SheetSprite> sprite) {
    sprite->scrollFactor = {0, 0};
    sprite->zoomed = false;
    return add(std::move(sprite));
}

void PopupState::addMessage() {
    // The box is centred on the device record's screen, which may not be this screen's size.
    World::DeviceRecord record = World::getDeviceDetails();
    auto box = PictureSprite::make(engine(), resource::Resource::POPUP, 0, 0);
    platform::Point at =
        centredOn(static_cast<float>(record.width) / 2, static_cast<float>(record.height) / 2, *box);
    box->x = at.x;
    box->y = at.y;
    box_ = &addFixed(std::move(box));

    font_ = World::MAIN_FONT24;
    // The text starts 15 pixels in from the box's left and top edges: for a box at (100, 60) that
    // is (115, 75). The default text stands until mensaje() replaces it.
    auto text = std::make_unique<platform::GlyphText>(box_->x + kTextGap, box_->y + kTextGap, font_.get(),
                                                      kDefaultText);
    text->tint = kTextColor;
    text->scrollFactor = {0, 0};
    text->zoomed = false;
    text_ = &add(std::move(text));
}

void PopupState::addHelp() {
    const GlobalData& data = *GlobalData::GetInstance();
    auto centreX = static_cast<float>(data.WIDTH()) / 2;
    auto centreY = static_cast<float>(data.HEIGHT()) / 2;
    // Paint order: the fade goes in first and the help picture lies over it.
    const resource::Asset* pictures[] = {
        &resource::Resource_lv1::FADE,
        &resource::SizeFamilies::HELP.at(util::scaleFactor()),
    };
    for (const resource::Asset* picture : pictures) {
        auto sprite = PictureSprite::make(engine(), *picture, 0, 0);
        platform::Point at = centredOn(centreX, centreY, *sprite);
        sprite->x = at.x;
        sprite->y = at.y;
        // Each round overwrites help_, so after the loop it points at the last picture, the help
        // itself, and not at the fade.
        help_ = &addFixed(std::move(sprite));
    }
}
