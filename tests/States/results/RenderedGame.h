#pragma once

#include <memory>
#include <string>

#include "platform/assets/EmbeddedAssetStore.h"
#include "platform/sdl/SdlFontRasterizer.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/testing/TestServices.h"
#include "src/Main.h"
#include "tests/States/results/Picture.h"

class GameOverState;
class GameState;

namespace results_test {

// The real game as a player sees it: the embedded pictures and faces drawn by SDL's software
// renderer on an offscreen surface of the screen's size, the other services the test doubles. The device is
// the desktop unless a system name says otherwise ("iPhone OS iPhone5,2" is an iPhone 5).
class RenderedGame {
  public:
    static constexpr double kStep = 1.0 / 30;

    RenderedGame(int width, int height, std::string systemName = "Linux 6.1 x86_64");
    ~RenderedGame();
    RenderedGame(const RenderedGame&) = delete;
    RenderedGame& operator=(const RenderedGame&) = delete;

    // From the splash into the level, its help picture closed.
    GameState& enterLevel();
    // The results screen over the level with these counts, as the end of the level leaves it,
    // once its fade-in is over.
    GameOverState& showResults(std::uint32_t coins, std::uint32_t captured, bool won);

    void frame();
    void run(double seconds);
    void tap(float x, float y);
    // Draws one more frame and reads it back. RALVORIA_E2E_SHOTS names a folder that keeps a copy
    // as name.png, for a look by eye.
    Picture shoot(const std::string& name);

  private:
    // Advances the clocks by one step and runs the engine's frame, which draws it.
    void drawFrame();

    platform::SdlLibraries libraries_{true};
    std::unique_ptr<platform::SdlRenderer> renderer_;
    platform::EmbeddedAssetStore assets_;
    platform::SdlFontRasterizer fonts_;
    platform::testing::TestServices platform_;
    std::unique_ptr<Main> main_;
    double seconds_ = 0;
};

}  // namespace results_test
