/*
 * Keeps the screens in a vector whose last element is the top, and moves those taken off into a
 * second list instead of destroying them. A screen can therefore pop or remove itself from its own
 * update and still finish the call. For the same reason disposePopped() must run outside such
 * calls, since it frees the screens.
 */
#include "platform/scene/ScreenStack.h"

#include <algorithm>

#include "platform/scene/Pointer.h"
#include "platform/scene/Screen.h"

namespace platform {

ScreenStack::ScreenStack(Engine& engine, Pointer& pointer) : engine_(engine), pointer_(pointer) {}

ScreenStack::~ScreenStack() = default;

Screen& ScreenStack::push(std::unique_ptr<Screen> screen) {
    Screen& pushed = *screen;
    pushed.engine_ = &engine_;
    screens_.push_back(std::move(screen));
    pointer_.reset();
    // Runs last, so create() finds the engine set and the screen on the stack, and may itself push
    // more screens.
    pushed.create();
    return pushed;
}

void ScreenStack::pop() {
    if (screens_.empty()) {
        return;
    }
    popped_.push_back(std::move(screens_.back()));
    screens_.pop_back();
    pointer_.reset();
}

Screen& ScreenStack::replace(std::unique_ptr<Screen> screen) {
    pop();
    return push(std::move(screen));
}

void ScreenStack::remove(const Screen& screen) {
    auto found =
        std::find_if(screens_.begin(), screens_.end(), [&](const auto& s) { return s.get() == &screen; });
    if (found == screens_.end()) {
        return;
    }
    popped_.push_back(std::move(*found));
    screens_.erase(found);
    pointer_.reset();
}

Screen* ScreenStack::top() const {
    return screens_.empty() ? nullptr : screens_.back().get();
}

void ScreenStack::update(double elapsed) {
    ++frame_;
    // Indexed, with the size read on each turn, because an update may push or pop: when the top at
    // index 1 pushes, the new screen lands at index 2 and is reached next.
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        Screen* screen = screens_[i].get();
        bool onTop = i + 1 == screens_.size();
        if ((onTop || screen->updateWhenCovered) && screen->updatedInFrame_ != frame_) {
            screen->updatedInFrame_ = frame_;
            screen->timers().beginUpdate();
            screen->update(elapsed);
        }
    }
}

void ScreenStack::draw(Renderer& renderer) {
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        Screen& screen = *screens_[i];
        if (i + 1 == screens_.size() || screen.drawWhenCovered) {
            screen.draw(renderer);
        }
    }
}

void ScreenStack::disposePopped() {
    // Disposing may pop further screens; they are disposed in the same call.
    while (!popped_.empty()) {
        std::vector<std::unique_ptr<Screen>> batch = std::move(popped_);
        // A moved-from vector has unspecified content, so it is emptied explicitly before
        // disposals add to it.
        popped_.clear();
        for (auto& screen : batch) {
            if (!screen->disposed()) {
                screen->dispose();
            }
        }
    }
}

}  // namespace platform
