/*
 * Runs a screen's members and timers frame by frame and, at disposal, gives back the texture holds
 * taken through the engine the stack gave it.
 */
#include "platform/scene/Screen.h"

#include <stdexcept>

#include "platform/scene/Engine.h"
#include "platform/video/TextureCache.h"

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
    for (const std::string& picture : heldPictures_) {
        engine().textures().letGo(picture);
    }
    // Emptied so that a second dispose() lets nothing go twice.
    heldPictures_.clear();
}

void Screen::holdPicture(std::string_view name) {
    engine().textures().hold(name);
    // One entry per hold, so a name held twice is let go twice in dispose().
    heldPictures_.emplace_back(name);
}

Engine& Screen::engine() const {
    if (engine_ == nullptr) {
        throw std::logic_error("screen used before it was pushed");
    }
    return *engine_;
}

}  // namespace platform
