#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "src/States/results/GameOverState.h"
#include "src/States/level/GameState.h"
#include "tests/States/menus/FrontendRig.h"

class LabelButton;

namespace results_test {

// A screen size and the platform the rig reports.
struct Setup {
    int width = 800;
    int height = 480;
    std::string platformVersion = "LNX 1,0";
};

// The real game on the recording platform, brought into a running level with its help picture
// closed, with the pictures and sounds the end of a level uses. Every sound's bytes are its pack
// name, so a playback tells which sound it is.
class ResultsFixture {
  public:
    explicit ResultsFixture(Setup setup = {});

    GameState& level() { return *level_; }
    // Ends the level as the player's death (lost) or the boss's defeat (won) does.
    void endLevel(bool won);
    // Ends the level and waits for the hand-over to the results screen.
    GameOverState& reachResults(bool won);
    // The last playback of the sound, or null when it never played.
    const platform::FakePlayback* lastPlay(std::string_view packName) const;
    bool heard(std::string_view packName) const;
    // Presses and releases over the centre of the button's hit area.
    void tapOn(const LabelButton& button);
    // Marks the treasures with these keys found.
    static void own(std::initializer_list<std::string_view> keys);
    static void ownAll();

    frontend_test::FrontendRig rig;

  private:
    GameState* level_ = nullptr;
};

}  // namespace results_test
