#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Engine;
class Pointer;
class Renderer;
class Screen;

// The stack of screens. A push creates the screen at once; the screens under the top are frozen
// (updated only with updateWhenCovered) and drawn bottom-up when they keep drawWhenCovered. Popped
// screens are kept until disposePopped() after the frame. Every push and pop sets the Pointer up.
class ScreenStack {
  public:
    ScreenStack(Engine& engine, Pointer& pointer);
    ~ScreenStack();
    ScreenStack(const ScreenStack&) = delete;
    ScreenStack& operator=(const ScreenStack&) = delete;

    Screen& push(std::unique_ptr<Screen> screen);
    // Pops the top screen; nothing on an empty stack.
    void pop();
    Screen& replace(std::unique_ptr<Screen> screen);
    // Takes a screen out wherever it lies, as a pop does.
    void remove(const Screen& screen);

    Screen* top() const;
    std::size_t size() const { return screens_.size(); }
    Screen& at(std::size_t index) const { return *screens_.at(index); }

    // Updates the top screen and every covered one that keeps updateWhenCovered, bottom-up, each at
    // most once a frame; a screen pushed during the walk is updated in the same frame.
    void update(double elapsed);
    void draw(Renderer& renderer);
    // Disposes the screens popped since the last call (unless the game already did) and frees them.
    void disposePopped();

  private:
    Engine& engine_;
    Pointer& pointer_;
    std::vector<std::unique_ptr<Screen>> screens_;
    std::vector<std::unique_ptr<Screen>> popped_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
