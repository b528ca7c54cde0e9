#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/EmbeddedAssetStore.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/TouchEvent.h"
#include "platform/testing/FakePlayback.h"
#include "platform/testing/TestServices.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/World.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Asset.h"

class GameState;

namespace platform {
class GlyphText;
}

namespace level_test {

// A Tiled map of width x height free tiles of 32 pixels with walls at the given tiles.
std::string fixtureMap(int width, int height, const std::vector<std::pair<int, int>>& walls);

// The Hud's two counters: the texts of the level fixed on the screen, the coin counter being the
// level's last member. Null where the level has no such text.
struct HudCounters {
    const platform::GlyphText* enemies = nullptr;
    const platform::GlyphText* coins = nullptr;
};
HudCounters hudCounters(GameState& level);

// Takes the dog out of play, for tests that walk the boy about: the dog's first step greets him
// with a pop-up, which would freeze the level in the middle of the walk.
void leaveTheDogOut(GameState& level);

struct RigSize {
    int width = 800;
    int height = 480;
    int scaleFactor = 1;
};

// The game's embedded assets, made before the services that read through them.
struct EmbeddedPack {
    platform::EmbeddedAssetStore pack;
};

// The headless platform with the game's shared state set up as Main leaves it: an engine of the
// given size on the test doubles, the embedded assets under the ones a test puts in memory (a small
// town map), the sound library on a fake output, GlobalData pointing at them, counters and
// inventory cleared.
struct LevelRig : EmbeddedPack, platform::testing::TestServices {
    using Size = RigSize;
    explicit LevelRig(Size size = {});
    ~LevelRig();
    LevelRig(const LevelRig&) = delete;
    LevelRig& operator=(const LevelRig&) = delete;

    // Pushes a new level, as the level select's replace does.
    GameState& enterLevel();
    // Enters the level, runs its first frame and closes the help picture it shows, and any other
    // pop-up (the dog's greeting) waiting under it.
    GameState& enterAndCloseHelp();
    // Touches the screen while the top screen is a pop-up, so that play goes on.
    void closePopups();
    void frame(double seconds = 1.0 / 60);
    void frames(int count, double seconds = 1.0 / 60);
    void touch(platform::TouchEvent::Phase phase, float x, float y, int finger = 0);
    // A touch down and up at one point, with a frame in between.
    void tap(float x, float y);
    platform::Screen* top() { return engine.screens().top(); }
    // Whether the asset's sound has been played since the rig was made.
    bool played(const resource::Asset& sound) const;
    // Whether a playback of the asset's sound is still going on.
    bool playing(const resource::Asset& sound) const;
    // How many times the asset's sound started since the rig was made.
    int plays(const resource::Asset& sound) const;
    // The playback of the asset's sound that started last; null when it never played.
    const platform::FakePlayback* lastPlayback(const resource::Asset& sound) const;

    platform::Engine engine;
    GlobalData* data;

  private:
    std::vector<const platform::FakePlayback*> playbacksOf(const resource::Asset& sound) const;
};

}  // namespace level_test
