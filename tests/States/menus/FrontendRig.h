#pragma once

#include <memory>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/TouchEvent.h"
#include "platform/testing/TestServices.h"
#include "src/Main.h"
#include "src/World.h"
#include "src/resource/Asset.h"

namespace frontend_test {

// The game on the test doubles: the real Main with the real screens, a device of the given screen
// size, every picture of the front end as a bare PNG header, the music and the two faces. Frames
// advance by hand with a fixed step; touches go to the engine between frames.
class FrontendRig : public platform::testing::TestServices {
  public:
    static constexpr double kStep = 1.0 / 30;

    explicit FrontendRig(int width = 800, int height = 480, std::string platformVersion = "LNX 1,0");
    ~FrontendRig();

    // Main's start-up, create() and the first screen: the game's own screens, or a test's.
    void start();
    void start(Main::Screens screens);

    platform::Engine& engine() { return main->engine(); }
    platform::ScreenStack& screens() { return engine().screens(); }
    platform::Screen* top() { return screens().top(); }
    template <class T>
    T* topAs() {
        return dynamic_cast<T*>(top());
    }

    void frame(double elapsed = kStep);
    // Frames until `seconds` have passed.
    void run(double seconds);
    void down(float x, float y, int finger = 0);
    void move(float x, float y, int finger = 0);
    void up(float x, float y, int finger = 0);
    // Down in one frame, up in the next.
    void tap(float x, float y);

    std::unique_ptr<Main> main;

  private:
    double realSeconds_ = 0;
    void touch(platform::TouchEvent::Phase phase, float x, float y, int finger);
};

// Puts World's counters, fonts and controls back as a fresh run has them.
void resetWorld();

}  // namespace frontend_test
