/*
 * Runs the game on an offscreen renderer with a clock moved by hand, so a test can step it frame
 * by frame and read its pixels. Each step goes through drawFrame, which advances the time and runs
 * the engine; frame then presents the picture, while shoot reads it back first. The inventory and
 * the counts are global, so the constructor clears them and the destructor resets the world.
 * enterLevel comes before showResults, which pushes its screen onto whatever is showing.
 */
#include "tests/States/results/RenderedGame.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/scene/ScreenStack.h"
#include "src/GlobalData.h"
#include "src/States/results/GameOverState.h"
#include "src/States/menus/GameScreens.h"
#include "src/States/level/GameState.h"
#include "src/World.h"
#include "src/items/core/Inventory.h"
#include "tests/States/menus/FrontendRig.h"

namespace results_test {

// platform_ takes the addresses of the assets, the fonts and the renderer, so the class declares
// those members before it.
RenderedGame::RenderedGame(int width, int height, std::string systemName)
    : renderer_(platform::SdlRenderer::offscreen(width, height)),
      platform_({.screenWidth = width,
                 .screenHeight = height,
                 .seed = 4,
                 .assetsUnder = &assets_,
                 .fonts = &fonts_,
                 .renderer = renderer_.get()}) {
    platform_.device.systemNameText = std::move(systemName);
    items::Inventory::getInstance().clear();
    World::COINS_COLLECTED = 0;
    World::ENEMIES_COLLECTED = 0;
    main_ = std::make_unique<Main>(platform_.services, GameScreens::forMain());
    main_->create();
    main_->engine().start();
}

// The game goes first, while the services it was built on still exist, and only then is the global
// world reset.
RenderedGame::~RenderedGame() {
    main_.reset();
    frontend_test::resetWorld();
}

GameState& RenderedGame::enterLevel() {
    // The splash's first frame builds the fonts the results screen writes with.
    frame();
    auto& level = static_cast<GameState&>(main_->engine().screens().replace(std::make_unique<GameState>()));
    frame();
    tap(1, 1);
    return level;
}

GameOverState& RenderedGame::showResults(std::uint32_t coins, std::uint32_t captured, bool won) {
    World::COINS_COLLECTED = coins;
    World::ENEMIES_COLLECTED = captured;
    GlobalData::GetInstance()->setLEVEL_COMPLETE(won);
    // What the end picture's hand-over leaves: the results screen directly on the frozen level.
    auto& results =
        static_cast<GameOverState&>(main_->engine().screens().push(std::make_unique<GameOverState>()));
    // About 36 frames of 1/30 s.
    run(1.2);
    return results;
}

void RenderedGame::drawFrame() {
    seconds_ += kStep;
    // The step is the whole milliseconds of the running total less the timers' present time, so
    // rounding does not pile up: thirty frames come to about 1000 ms, where thirty steps of 33
    // would give 990.
    platform_.clock.advance(static_cast<std::int64_t>(seconds_ * 1000) - platform_.clockTimers.nowMs());
    platform_.mainThread.drain();
    platform_.clockTimers.tick();
    main_->engine().frame(kStep);
}

void RenderedGame::frame() {
    drawFrame();
    renderer_->present();
}

void RenderedGame::run(double seconds) {
    for (double done = 0; done < seconds; done += kStep) {
        frame();
    }
}

void RenderedGame::tap(float x, float y) {
    main_->engine().handleTouch({platform::TouchEvent::Phase::Down, 0, x, y});
    frame();
    main_->engine().handleTouch({platform::TouchEvent::Phase::Up, 0, x, y});
    frame();
}

Picture RenderedGame::shoot(const std::string& name) {
    drawFrame();
    if (const char* keep = std::getenv("RALVORIA_E2E_SHOTS")) {
        const std::string path = (std::filesystem::path(keep) / (name + ".png")).string();
        if (!renderer_->saveScreenshot(path)) {
            throw std::runtime_error("cannot write the screenshot " + path + ": " + renderer_->lastError());
        }
    }
    // The pixels are read before present(), since SDL does not promise the back buffer's content
    // after it.
    auto pixels = renderer_->readPixels();
    if (!pixels) {
        throw std::runtime_error("cannot read the frame back: " + renderer_->lastError());
    }
    renderer_->present();
    return Picture(std::move(pixels));
}

}  // namespace results_test
