/*
 * Turns pointer state into a picture, a callback and a label position. Each update tests the
 * pointer, may fire the callback, tests again, then picks the animation and moves the label.
 * Drawing places the label once more, so it follows a button moved since the update. The pointer
 * is held by reference and must outlive the button.
 */
#include "src/ui/LabelButton.h"

#include "platform/text/GlyphText.h"
#include "platform/scene/Pointer.h"

LabelButton::LabelButton(const platform::Pointer& pointer, float x, float y, const platform::Texture* picture,
                         int frameWidth, int frameHeight)
    : platform::SheetSprite(x, y), pointer_(pointer) {
    loadSheet(picture, frameWidth, frameHeight);
    addAnimation("idle", {0});
    addAnimation("hover", {1});
    addAnimation("down", {2});
    play("idle");
}

// Defined here because deleting the label needs the full GlyphText type, which the header only
// forward-declares.
LabelButton::~LabelButton() = default;

LabelButton& LabelButton::text(const std::string& str, const platform::GlyphFont* font, int offsetY,
                               int offsetX) {
    texto = str;
    labelOffsetX_ = offsetX;
    labelOffsetY_ = offsetY;
    label_ = std::make_unique<platform::GlyphText>(0, 0, font, str, static_cast<float>(frameWidth()),
                                                   platform::GlyphText::Align::Center);
    placeLabel();
    return *this;
}

LabelButton& LabelButton::onClick(Callback callback, bool onRelease) {
    callback_ = std::move(callback);
    onRelease_ = onRelease;
    return *this;
}

platform::Rect LabelButton::hitArea() const {
    platform::Point at = absolutePosition();
    return {at.x, at.y, static_cast<float>(frameWidth()) * scale.x,
            static_cast<float>(frameHeight()) * scale.y};
}

bool LabelButton::pointerOver() const {
    bool fixedOnScreen = scrollFactor.x == 0 && scrollFactor.y == 0;
    platform::Point at = fixedOnScreen ? pointer_.viewPosition() : pointer_.worldPosition();
    platform::Rect area = hitArea();
    // The left and top edges count, the right and bottom ones do not: an unscaled button 150 wide
    // at x 100 is hit from 100 up to but not including 250.
    return at.x >= area.x && at.x < area.x + area.w && at.y >= area.y && at.y < area.y + area.h;
}

void LabelButton::update(double elapsed) {
    bool over = pointerOver();
    bool fires = false;
    if (over && pointer_.released()) {
        fires = onRelease_;
    } else if (over && pointer_.pressed()) {
        fires = !onRelease_;
    }
    if (fires && callback_) {
        // The callback may give the button a new one.
        Callback callback = callback_;
        // Runs the copy, since replacing callback_ during the call would otherwise destroy the
        // function being run.
        callback();
    }

    // Tested afresh because the callback may have moved the button, which would make the first
    // answer stale.
    over = pointerOver();
    if (over && pointer_.down()) {
        play("down");
        pressedOffset_ = 1;
    } else {
        play(over ? "hover" : "idle");
        pressedOffset_ = 0;
    }

    platform::SheetSprite::update(elapsed);
    if (label_) {
        placeLabel();
        label_->update(elapsed);
    }
}

void LabelButton::placeLabel() {
    platform::Point at = absolutePosition();
    label_->x = at.x + static_cast<float>(labelOffsetX_);
    // With the button at y 200 and an offset of 10, the label sits at 210, or at 211 while held.
    label_->y = at.y + static_cast<float>(labelOffsetY_ + pressedOffset_);
    label_->scrollFactor = scrollFactor;
    label_->zoomed = zoomed;
}

void LabelButton::draw(platform::Renderer& renderer, const platform::ViewCamera& camera) {
    platform::SheetSprite::draw(renderer, camera);
    if (label_) {
        placeLabel();
        label_->draw(renderer, camera);
    }
}
