#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/Screen.h"
#include "src/Entities/hud/HudLockKeeper.h"
#include "src/States/results/ResultsPieces.h"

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
class GameOverState : public platform::Screen, public ResultsPieces, public HudLockKeeper {
  public:
    static constexpr double kFadeInSeconds = 1.0;

    GameOverState();
    ~GameOverState() override;

    void create() override;
    // Keeps the level's controls locked, shows the banner once treasure buttons exist, builds the
    // treasure grid on the first update, then updates the members.
    void update(double elapsed) override;

    platform::Screen& screen() override { return *this; }
    void postScore(const std::string& leaderboard, std::int64_t score) override;
    // The share button's action: the treasure shown while the museum is open, else the score.
    void sharing();
    // The exit button's action.
    void exit();

    // The museum view's steps (MuseumView).
    void revisaInventario();
    void showMuseo() override;
    void showBocadillo() override;
    void hideMuseo();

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
