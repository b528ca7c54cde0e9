#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneGroup.h"
#include "platform/time/FrameTimerList.h"

namespace platform {

class Engine;
class Renderer;

// One screen of the ScreenStack. A screen builds its objects in create(), which the stack runs at
// the push; update() and draw() run while the stack says so; dispose() is run by the stack after
// the frame in which the screen was popped (or earlier by the game). The stack never calls
// destroy(): it is the game's own "this screen is over" step.
class Screen {
  public:
    Screen();
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    virtual void create() {}
    // Updates the members that exist and are active, then the screen's timers.
    virtual void update(double elapsed);
    // Draws the members that exist and are visible with the engine's camera.
    virtual void draw(Renderer& renderer);
    virtual void destroy() {}
    // Drops the members and timers, and lets go of the held pictures. Overrides call the base; a
    // second call does nothing more.
    virtual void dispose();
    // Holds a picture that only this screen draws in the engine's texture cache until dispose(),
    // so that it is dropped when no screen shows it (see TextureCache::hold).
    void holdPicture(std::string_view name);
    bool disposed() const { return disposed_; }

    // Covered screens are updated only with updateWhenCovered and drawn only with drawWhenCovered.
    bool updateWhenCovered = false;
    bool drawWhenCovered = true;

    // The engine the screen was pushed on; throws std::logic_error before the push.
    Engine& engine() const;
    bool pushed() const { return engine_ != nullptr; }

    template <class T>
    T& add(std::unique_ptr<T> member) {
        return members_.add(std::move(member));
    }
    void remove(SceneObject& member) { members_.remove(member); }
    SceneGroup& members() { return members_; }
    FrameTimerList& timers() { return timers_; }

  private:
    friend class ScreenStack;
    Engine* engine_ = nullptr;
    std::uint64_t updatedInFrame_ = 0;
    bool disposed_ = false;
    FrameTimerList timers_;
    SceneGroup members_;
    std::vector<std::string> heldPictures_;
};

}  // namespace platform
