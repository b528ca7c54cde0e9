// The level's frame on the real headless platform at 1136 x 640, drawn by SDL's software renderer:
// the engine's frame (updates, collisions, the drawing of every screen) with the text fields and
// the present, as a window's frame loop does. The boy walks back and forth along the street on the
// held joystick. Besides the mean, the counters give the median and the 99th percentile of the
// frames, in milliseconds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/scene/ScreenStack.h"
#include "platform/sdl/AppOptions.h"
#include "platform/sdl/FrameTiming.h"
#include "platform/sdl/SdlPlatform.h"
#include "src/Entities/hud/Controller.h"
#include "src/Entities/player/Bruno.h"
#include "src/GlobalData.h"
#include "src/Main.h"
#include "src/States/menus/GameScreens.h"
#include "src/States/level/GameState.h"
#include "src/States/PopupState.h"
#include "src/World.h"

namespace {

using Phase = platform::TouchEvent::Phase;
using Clock = std::chrono::steady_clock;

platform::AppOptions headlessOptions() {
    platform::AppOptions options;
    options.headless = true;
    options.fixedStep = true;
    options.seed = 4;
    options.windowWidth = 1136;
    options.windowHeight = 640;
    return options;
}

// The game brought up on the headless platform straight into the level, its pop-ups closed.
class HeadlessLevel {
  public:
    HeadlessLevel()
        : options_(headlessOptions()),
          platform_(options_),
          timing_(platform_.fixedStepClock(), false),
          main_(platform_.services(), levelFirst()) {
        main_.create();
        engine().start();
        frame();
        for (int closed = 0; closed < 8 && dynamic_cast<PopupState*>(engine().screens().top()); ++closed) {
            engine().handleTouch({Phase::Down, 0, 1, 1});
            frame();
            engine().handleTouch({Phase::Up, 0, 1, 1});
            frame();
        }
        const platform::Point base = World::JOYSTICK->Joy().centre();
        engine().handleTouch({Phase::Down, 0, base.x + 30, base.y + 5});
    }

    void frame() {
        double elapsed = timing_.beginFrame();
        platform_.mainThread().drain();
        platform_.clockTimers().tick();
        engine().frame(elapsed);
        platform_.textFields().draw();
        platform_.renderer().present();
    }

    // Turns him at the ends of the stretch, so the frames stay alike however many run.
    void turnAtTheEnds() {
        const Bruno& player = *GlobalData::GetInstance()->PLAYER();
        const platform::Point base = World::JOYSTICK->Joy().centre();
        if (player.x > 1500) {
            engine().handleTouch({Phase::Move, 0, base.x - 30, base.y + 5});
        } else if (player.x < 950) {
            engine().handleTouch({Phase::Move, 0, base.x + 30, base.y + 5});
        }
    }

  private:
    static Main::Screens levelFirst() {
        Main::Screens screens = GameScreens::forMain();
        screens.first = [] { return std::make_unique<GameState>(); };
        return screens;
    }
    platform::Engine& engine() { return main_.engine(); }

    platform::AppOptions options_;
    platform::SdlPlatform platform_;
    platform::FrameTiming timing_;
    Main main_;
};

double percentile(std::vector<double> values, double share) {
    auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

void BM_SoftwareRenderedLevelFrame(benchmark::State& state) {
    HeadlessLevel level;
    std::vector<double> milliseconds;
    milliseconds.reserve(100000);
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        level.turnAtTheEnds();
        level.frame();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["p50_ms"] = percentile(milliseconds, 0.50);
    state.counters["p99_ms"] = percentile(milliseconds, 0.99);
}
BENCHMARK(BM_SoftwareRenderedLevelFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
