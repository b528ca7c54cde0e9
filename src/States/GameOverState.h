#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/Screen.h"

namespace platform {
class GlyphFont;
class GlyphText;
class SceneGroup;
class SheetSprite;
}  // namespace platform

class LabelButton;
class MuseumView;

// The results screen of a level, lying on the frozen level: the money gathered and the soldiers
// captured, three boss marks and the banner of the treasures found. It posts the score, offers
// sharing on Android and holds the museum view, opened by a tap on a treasure. Its exit button
// closes the museum view, or ends the level for good: counters reset, every sound stopped, the
// level disposed and the splash screen shown.
class GameOverState : public platform::Screen {
  public:
    static constexpr const char* kScoreBoard = "clasificacion";
    static constexpr const char* kTreasureBoard = "tesoros";
    static constexpr double kFadeInSeconds = 1.0;

    GameOverState();
    ~GameOverState() override;

    void create() override;
    // Shows the banner once treasure buttons exist, builds the treasure grid on the first update,
    // then updates the members.
    void update(double elapsed) override;

    // Sends the score to the leaderboard under the device identifier; no answer is awaited.
    void postScore(const std::string& leaderboard, std::int64_t score);
    // The share button's action: the treasure shown while the museum is open, else the score.
    void sharing();
    // The exit button's action.
    void exit();

    // The museum view's steps (MuseumView).
    void revisaInventario();
    void showMuseo();
    void showBocadillo();
    void hideMuseo();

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

    MuseumView& museum() const { return *museum_; }

  private:
    void addPictures();
    void addTitle();
    void createScore();
    void addBossMarks(float x, float y);
    void createButtons();
    void createShareBtn();
    void playEndSounds(bool won);

    std::shared_ptr<platform::GlyphFont> countFont_;  // kept while the counts use it
    std::unique_ptr<MuseumView> museum_;
};
