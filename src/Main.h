#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/scene/Engine.h"
#include "platform/app/Lifecycle.h"

class GlobalData;

namespace platform {
struct Services;
}

// The application root: brings the game up in its fixed order, fits it to the screen, and answers
// the runtime's deactivate, activate, exiting and resize events.
class Main : public platform::Application {
  public:
    // The screens Main hands the engine: the first one, and the message pop-up that the deactivate
    // handler pushes over whatever is on top (the push, then the text). Left empty, the engine starts
    // with no screen and a deactivation pushes no pop-up.
    struct Screens {
        platform::Engine::ScreenFactory first;
        std::function<void(platform::Engine& engine, const std::string& message)> pushMessage;
    };

    // The start-up. The services must outlive the application.
    explicit Main(platform::Services& services, Screens screens = {});
    ~Main() override;

    // Called by the engine's backend once the GPU context exists, before the first screen is pushed.
    void create() override;
    platform::Engine& engine() override;

  private:
    void onResize();
    void deactivate();
    void activate();
    void takeDeviceId();
    // The lifecycle outlives the application: its handlers reach Main only while it exists.
    platform::Lifecycle::Handler whileAlive(void (Main::*handler)());

    GlobalData* data_;
    platform::Services& services_;
    Screens screens_;
    std::shared_ptr<Main*> alive_;
    std::unique_ptr<platform::Engine> engine_;
};
