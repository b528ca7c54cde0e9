#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/scene/Tween.h"

namespace platform {
class GlyphFont;
class GlyphText;
class SceneGroup;
class SceneObject;
class SheetSprite;
}  // namespace platform

namespace resource {
struct SizeFamily;
}

class ResultsPieces;
class LabelButton;

// The results screen's second view. The treasures found in the level stand as buttons on the
// treasures banner; a tap on one slides the museum picture in over the results, fades the score
// out and lets the curator's speech bubble tell about the piece, with a mark under the tapped
// button. The results screen's exit button slides everything back.
class MuseumView {
  public:
    struct Treasure {
        std::string_view key;                 // the inventory key, "items." and the class name
        std::uint32_t found;                  // the flag of the item class that marks it owned
        const resource::SizeFamily* picture;  // small at SCALE_FACTOR 1, large above
        std::string_view text;                // the curator's words about it
    };
    // The grid of treasure buttons at one SCALE_FACTOR.
    struct Layout {
        int columns;
        float cellWidth;
        float cellHeight;
        float gap;
        float belowBannerTop;  // the grid's y from the banner's top
    };

    static constexpr double kGrowStepSeconds = 0.1;
    static constexpr double kFadeSeconds = 0.5;
    static constexpr double kSlideSeconds = 1.0;
    static constexpr double kBubbleSeconds = 0.5;
    static constexpr float kStartScale = 0.1f;

    // The nine pieces the museum shows, in the grid's order.
    static std::span<const Treasure> treasures();
    static Layout layoutFor(std::uint32_t scaleFactor);

    explicit MuseumView(ResultsPieces& results);
    ~MuseumView();
    MuseumView(const MuseumView&) = delete;
    MuseumView& operator=(const MuseumView&) = delete;

    // Stands the museum picture just right of the results background as drawn (scaled to the
    // screen's width), out of sight, and scales it so that once slid in it covers the whole screen.
    void placePicture();
    // The results background's width on the screen.
    float backgroundWidth() const;

    // Lays out a button for every owned treasure and posts their count; only the first call builds.
    void buildGrid();
    bool built() const { return built_; }
    int buttonCount() const { return buttons_; }

    // A treasure button's action on release.
    void tap(LabelButton& button);
    void open();
    // Fades the bubble in, then shows the text; nothing when the view closed meanwhile.
    void showBubble();
    void close();

    // Null before the grid is built.
    platform::SceneGroup* grid() const { return grid_; }
    // The bubble of the open view; null while the view is closed (each opening adds its own bubble,
    // and a closing leaves it on the screen, fully transparent).
    platform::SheetSprite* bubble() const { return bubble_; }
    platform::GlyphText* text() const { return text_; }

  private:
    void addButton(const Treasure& treasure, int slot);
    void addBubble();
    void addText();
    void moveShareBelowBubble();
    void putShareBack();
    void fadeResults(float alpha);
    void slide(float museumX, float backgroundX, platform::Tween::Callback onArrival);
    // A new animation of an object replaces the one it is running.
    void animate(platform::SceneObject& target, double seconds, platform::Tween::Values values,
                 platform::Tween::Callback onComplete = {});

    ResultsPieces& results_;
    std::shared_ptr<platform::GlyphFont> font_;  // kept while the text uses it
    platform::SceneGroup* grid_ = nullptr;
    platform::SheetSprite* bubble_ = nullptr;
    platform::GlyphText* text_ = nullptr;
    int buttons_ = 0;
    bool built_ = false;
};
