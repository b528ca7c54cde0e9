#include "platform/scene/Screen.h"

#include <stdexcept>

#include "platform/scene/Engine.h"

namespace platform {

Screen::Screen() = default;
Screen::~Screen() = default;

void Screen::update(double elapsed) {
    members_.update(elapsed);
    timers_.advance(elapsed);
}

void Screen::draw(Renderer& renderer) {
    members_.draw(renderer, engine().camera());
}

void Screen::dispose() {
    disposed_ = true;
    timers_.clear();
    members_.clear();
}

Engine& Screen::engine() const {
    if (engine_ == nullptr) {
        throw std::logic_error("screen used before it was pushed");
    }
    return *engine_;
}

}  // namespace platform
