#pragma once

#include <cstdint>
#include <string>

namespace platform {
class GlyphText;
class Screen;
class SheetSprite;
}  // namespace platform

class LabelButton;

// The results screen's pieces that its museum view moves and reads, and the steps the museum view
// asks of the screen. The results screen holds them, so the museum view need not know the screen.
class ResultsPieces {
  public:
    static constexpr const char* kScoreBoard = "clasificacion";
    static constexpr const char* kTreasureBoard = "tesoros";

    // The screen the pieces stand on.
    virtual platform::Screen& screen() = 0;
    // Sends the score to the leaderboard under the device identifier; no answer is awaited.
    virtual void postScore(const std::string& leaderboard, std::int64_t score) = 0;
    virtual void showMuseo() = 0;
    virtual void showBocadillo() = 0;

    bool onMuseo = false;
    // The treasure button last tapped in the museum; null outside it.
    LabelButton* itemSelected = nullptr;
    int totalTesoros = 0;

    // The screen's objects, in paint order; the share button exists on Android only.
    platform::SheetSprite* background = nullptr;
    platform::SheetSprite* museo_back = nullptr;
    platform::SheetSprite* bannerTesoros = nullptr;
    platform::SheetSprite* hr = nullptr;
    platform::SheetSprite* title = nullptr;
    platform::SheetSprite* itemsp = nullptr;
    platform::GlyphText* scoreText = nullptr;
    platform::GlyphText* enemiesText = nullptr;
    platform::SheetSprite* silueta2 = nullptr;
    platform::SheetSprite* silueta3 = nullptr;
    platform::SheetSprite* silueta1 = nullptr;
    LabelButton* salir_btn = nullptr;
    LabelButton* share_Btn = nullptr;

  protected:
    ~ResultsPieces() = default;
};
