#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/SheetSprite.h"

namespace platform {
class GlyphFont;
class GlyphText;
class Pointer;
class Texture;
}  // namespace platform

// The button every screen is built from: a sheet of three frames (idle, hover, down), an optional
// text label, and a callback fired by the Pointer, on release over the button by default.
//
// The hit box is the frame scaled by the button's scale from its top-left corner, at the button's
// position plus the positions of the groups holding it. A button fixed on the screen (scroll
// factor 0) is hit at the pointer's view position, any other at its world position.
class LabelButton : public platform::SheetSprite {
  public:
    using Callback = std::function<void()>;

    static constexpr int kDefaultFrameWidth = 150;
    static constexpr int kDefaultFrameHeight = 30;
    static constexpr int kDefaultLabelOffsetY = 10;

    // A null picture draws nothing but still takes touches on its frame.
    LabelButton(const platform::Pointer& pointer, float x, float y,
                const platform::Texture* picture = nullptr, int frameWidth = kDefaultFrameWidth,
                int frameHeight = kDefaultFrameHeight);
    ~LabelButton() override;

    // Keeps str in texto and replaces the label: str in the font (none: nothing is drawn), centred
    // in a box one frame wide at (offsetX, offsetY) from the button's top-left corner. The label
    // moves with the button but is not scaled with it.
    LabelButton& text(const std::string& str, const platform::GlyphFont* font = nullptr,
                      int offsetY = kDefaultLabelOffsetY, int offsetX = 0);
    // The callback fires on a release over the button, or on a press when onRelease is false.
    LabelButton& onClick(Callback callback, bool onRelease = true);

    // The label made by text(); null before.
    const platform::GlyphText* label() const { return label_.get(); }
    // 1 while the button is held (the label sits one pixel lower), else 0.
    int pressedOffset() const { return pressedOffset_; }
    platform::Rect hitArea() const;

    void update(double elapsed) override;
    void draw(platform::Renderer& renderer, const platform::ViewCamera& camera) override;

    // The text last given to text(); other code keeps data in it too.
    std::string texto;

  private:
    bool pointerOver() const;
    void placeLabel();

    const platform::Pointer& pointer_;
    std::unique_ptr<platform::GlyphText> label_;
    int labelOffsetX_ = 0;
    int labelOffsetY_ = 0;
    int pressedOffset_ = 0;
    Callback callback_;
    bool onRelease_ = true;
};
