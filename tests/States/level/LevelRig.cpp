/*
 * Runs a real GameState on test doubles, without a display. The constructor points process-wide
 * state (GlobalData, SoundManager, the inventory and World's counters) at this rig, and the
 * destructor unhooks it, so two rigs must not live at once. Tests push a level, move it on by
 * frames and touches, then read its members or the sounds the fake output recorded.
 */
#include "tests/States/level/LevelRig.h"

#include <algorithm>
#include <sstream>

#include "platform/text/GlyphText.h"
#include "src/Entities/dog/Ralvo.h"
#include "src/States/level/GameState.h"
#include "src/States/PopupState.h"

namespace level_test {

std::string fixtureMap(int width, int height, const std::vector<std::pair<int, int>>& walls) {
    std::vector<int> values(static_cast<std::size_t>(width * height), 0);
    // Tiles are stored row by row, so in a map 10 wide the wall {3, 2} sets value 2 * 10 + 3 = 23.
    // The index is unchecked: every wall must lie inside the map.
    for (auto [column, row] : walls) {
        values[static_cast<std::size_t>(row * width + column)] = 1;
    }
    std::ostringstream json;
    json << R"({"width":)" << width << R"(,"height":)" << height
         << R"(,"tilewidth":32,"tileheight":32,"layers":[{"name":"collision","type":"tilelayer","width":)"
         << width << R"(,"height":)" << height << R"(,"data":[)";
    for (std::size_t i = 0; i < values.size(); ++i) {
        json << (i == 0 ? "" : ",") << values[i];
    }
    json << "]}]}";
    return json.str();
}

HudCounters hudCounters(GameState& level) {
    HudCounters counters;
    const platform::SceneObject* last = nullptr;
    // Each visit overwrites the pointer, which leaves the final member. An empty level leaves it
    // null, and the cast below passes null through.
    level.members().forEachMember([&](platform::SceneObject& member) { last = &member; });
    counters.coins = dynamic_cast<const platform::GlyphText*>(last);
    level.members().forEachMember([&](platform::SceneObject& member) {
        auto* text = dynamic_cast<const platform::GlyphText*>(&member);
        // A scroll factor of zero on both axes keeps a text in place while the camera moves, which
        // sets counters apart from texts in the world. If several qualify, the last one visited
        // wins.
        const bool fixed = text != nullptr && text->scrollFactor.x == 0 && text->scrollFactor.y == 0;
        if (fixed && text != counters.coins) {
            counters.enemies = text;
        }
    });
    return counters;
}

void leaveTheDogOut(GameState& level) {
    level.ralvo()->exists = false;
}

namespace {

platform::Engine::Config configFor(LevelRig::Size size) {
    platform::Engine::Config config;
    config.screenWidth = size.width;
    config.screenHeight = size.height;
    return config;
}

}  // namespace

LevelRig::LevelRig(Size size)
    : TestServices(
          {.screenWidth = size.width, .screenHeight = size.height, .seed = 11, .assetsUnder = &pack}),
      engine(services, configFor(size), {}),
      data(GlobalData::CreateInstance()) {
    data->useRandom(random);
    data->useDevice(device);
    data->useEngine(engine);
    data->setWIDTH(static_cast<std::uint32_t>(size.width));
    data->setHEIGHT(static_cast<std::uint32_t>(size.height));
    data->setSCALE_FACTOR(static_cast<std::uint32_t>(size.scaleFactor));
    // The lambda holds this rig's address, so the destructor has to detach the output before the
    // rig goes away.
    kovl::SoundManager::attachOutput(audio, clockTimers, [this] { return random.uniform(); });
    // These statics outlive a rig; without the reset, one test's finds and captures would leak
    // into the next.
    items::Inventory::getInstance().clear();
    World::COINS_COLLECTED = 0;
    World::ENEMIES_COLLECTED = 0;
    World::TOTAL_ENEMIES = 15;
}

LevelRig::~LevelRig() {
    // Screens go first, while the sound output, GlobalData and the engine are still in place for
    // whatever their teardown reaches.
    while (engine.screens().size() > 0) {
        engine.screens().pop();
    }
    engine.screens().disposePopped();
    kovl::SoundManager::detachOutput();
    data->forgetPlatform();
    items::Inventory::getInstance().clear();
}

GameState& LevelRig::enterLevel() {
    return static_cast<GameState&>(engine.screens().push(std::make_unique<GameState>()));
}

GameState& LevelRig::enterAndCloseHelp() {
    GameState& level = enterLevel();
    frame();
    closePopups();
    return level;
}

void LevelRig::closePopups() {
    // Each touch closes one pop-up; the bound keeps a pop-up that never closes from hanging the test.
    for (std::size_t closed = 0; closed < 8 && dynamic_cast<PopupState*>(top()) != nullptr; ++closed) {
        tap(1, 1);
        // tap() ends on the release, so this gives the game a frame after it. Each round thus
        // costs two frames.
        frame();
    }
}

void LevelRig::frame(double seconds) {
    engine.frame(seconds);
}

void LevelRig::frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) {
        frame(seconds);
    }
}

void LevelRig::touch(platform::TouchEvent::Phase phase, float x, float y, int finger) {
    engine.handleTouch({phase, finger, x, y});
}

void LevelRig::tap(float x, float y) {
    touch(platform::TouchEvent::Phase::Down, x, y);
    frame();
    touch(platform::TouchEvent::Phase::Up, x, y);
}

bool LevelRig::played(const resource::Asset& sound) const {
    return !playbacksOf(sound).empty();
}

bool LevelRig::playing(const resource::Asset& sound) const {
    const auto playbacks = playbacksOf(sound);
    return std::any_of(playbacks.begin(), playbacks.end(),
                       [](const platform::FakePlayback* playback) { return playback->playing(); });
}

int LevelRig::plays(const resource::Asset& sound) const {
    return static_cast<int>(playbacksOf(sound).size());
}

const platform::FakePlayback* LevelRig::lastPlayback(const resource::Asset& sound) const {
    const auto playbacks = playbacksOf(sound);
    return playbacks.empty() ? nullptr : playbacks.back();
}

std::vector<const platform::FakePlayback*> LevelRig::playbacksOf(const resource::Asset& sound) const {
    // Playbacks are matched by the sound's bytes, not its name, so assets with identical content
    // count together. An asset that isn't found gives an empty list, which the queries above
    // report as never played.
    auto bytes = assets.find(sound.packName);
    if (!bytes) {
        return {};
    }
    return audio.playbacksOf(std::string(bytes->begin(), bytes->end()));
}

}  // namespace level_test
