#pragma once

#include <cstdint>

namespace platform {
class Engine;
class SceneGroup;
class Screen;
class SheetSprite;
}  // namespace platform

// The frame of the menu screens: the background, a group placed by the screen's width that holds
// the screen's content, the black box dropping into the group, and the banner over it all.
//
// Building order for a screen: construct the frame (background, group, black box), add the content
// to group(), add the screen's exit button, then addBanner(), then the share button.
class MenuFrame {
  public:
    // The frame's figures at one SCALE_FACTOR: p places the group, f sizes the box and banner.
    struct Layout {
        float p;
        float f;
        float boxX;
        float boxY;
        float scale;  // SCALE_FACTOR x f, of the black box and the banner
    };
    static constexpr int kBoxFrameWidth = 311;
    static constexpr int kBoxFrameHeight = 417;
    static constexpr int kBannerFrameWidth = 629;
    static constexpr int kBannerFrameHeight = 619;
    static constexpr double kBoxDropSeconds = 1.0;
    static constexpr double kBoxDropDelay = 0.5;

    // SCALE_FACTOR outside 1..3 counts as the nearest of them.
    static Layout layoutFor(std::uint32_t scaleFactor);

    // Builds the background, the group and, unless left out, the black box, reading WIDTH and
    // SCALE_FACTOR from GlobalData. The screen must have been pushed.
    explicit MenuFrame(platform::Screen& screen, bool withBlackBox = true);

    platform::SceneGroup& group() const { return *group_; }
    // Null when built without it.
    platform::SheetSprite* blackBox() const { return blackBox_; }
    // Adds the banner to the screen, after everything added so far.
    platform::SheetSprite& addBanner();

  private:
    void addBackground();

    platform::Screen& screen_;
    Layout layout_;
    platform::SceneGroup* group_ = nullptr;
    platform::SheetSprite* blackBox_ = nullptr;
};
