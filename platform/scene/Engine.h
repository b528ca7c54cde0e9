#pragma once

#include <functional>
#include <memory>

#include "platform/scene/TouchEvent.h"
#include "platform/video/Renderer.h"

namespace platform {

class Pointer;
class Screen;
class ScreenStack;
struct Services;
class StageTouch;
class TextureCache;
class TweenRunner;
class ViewCamera;

// The 2D engine: the screen stack, the camera, the pointer and the frame. A backend (the SDL window,
// the headless run, a test) feeds it touches and elapsed time and calls frame(); the engine never
// sees SDL.
class Engine {
  public:
    struct Config {
        int screenWidth = 800;  // the engine's screen size, fixed for the whole run
        int screenHeight = 480;
        int zoom = 1;
        int frameRate = 60;  // requested frames a second
    };
    using ScreenFactory = std::function<std::unique_ptr<Screen>()>;

    // Registers the engine's own focus handlers on services.lifecycle (after the application's).
    Engine(Services& services, Config config, ScreenFactory firstScreen);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Pushes the first screen; the backend calls it once, after Application::create().
    void start();

    // Input between frames, in screen pixels.
    void handleTouch(const TouchEvent& touch);

    // Whether a frame's picture is drawn. A headless run skips the pictures nobody looks at; the
    // frame's logic is the same either way.
    enum class Picture { Draw, Skip };

    // One frame: update the top screen, the camera and the pointer with the elapsed seconds, draw the
    // stack bottom-up and the camera's fade on services.renderer (unless the picture is skipped),
    // then dispose the screens popped during the frame. An elapsed time above 0.1 s counts as 0.1 s,
    // so a stall does not make objects jump. The backend presents the picture afterwards.
    void frame(double elapsedSeconds, Picture picture = Picture::Draw);

    Services& services();
    ScreenStack& screens();
    ViewCamera& camera();
    Pointer& pointer();
    StageTouch& stageTouch();
    TextureCache& textures();
    // The tweens of every screen, advanced each frame whatever screen is on top.
    TweenRunner& tweens();

    int screenWidth() const;
    int screenHeight() const;

    void setClearColor(Color color);
    Color clearColor() const;

    // The rate the screens ask for; while out of focus the engine runs at 20 whatever was asked, and
    // on return it goes back to the rate it started with until a screen asks again.
    void setFrameRate(int framesPerSecond);
    int frameRate() const;
    int effectiveFrameRate() const;
    bool focused() const;

  private:
    void draw();

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
