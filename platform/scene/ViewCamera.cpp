/*
 * Keeps the scroll position, zoom and fade that decide how the world appears on the screen. An
 * update first centres the view on the target, if there is one, and then moves the fade forward;
 * drawFade paints the resulting cover. The conversions multiply the scroll by a scroll factor, so
 * a factor of 0 makes a position independent of scrolling.
 */
#include "platform/scene/ViewCamera.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace platform {

ViewCamera::ViewCamera(int screenWidth, int screenHeight)
    : screenWidth_(screenWidth), screenHeight_(screenHeight) {}

void ViewCamera::follow(const SceneObject* target) {
    target_ = target;
}

void ViewCamera::setZoom(int zoom) {
    zoom_ = std::max(zoom, 1);
}

void ViewCamera::reset() {
    target_ = nullptr;
    scroll_ = {};
}

void ViewCamera::fadeOut(double seconds, Color color, Callback onOpaque) {
    fade_ = Fade::Out;
    fadeColor_ = color;
    fadeDuration_ = seconds;
    fadeTime_ = 0;
    fadeDone_ = std::move(onOpaque);
}

void ViewCamera::fadeIn(double seconds, Callback onClear) {
    fade_ = Fade::In;
    fadeDuration_ = seconds;
    fadeTime_ = 0;
    fadeDone_ = std::move(onClear);
}

float ViewCamera::fadeAlpha() const {
    // A duration of 0 counts as finished at once, though the callback still waits for the next
    // update.
    double progress = fadeDuration_ > 0 ? std::min(fadeTime_ / fadeDuration_, 1.0) : 1.0;
    switch (fade_) {
        case Fade::Out:
            return static_cast<float>(progress);
        case Fade::Opaque:
            return 1.0f;
        case Fade::In:
            return static_cast<float>(1.0 - progress);
        case Fade::None:
            break;
    }
    return 0.0f;
}

void ViewCamera::update(double elapsed) {
    if (target_ != nullptr) {
        keepTargetInView();
    }
    if (fade_ == Fade::Out || fade_ == Fade::In) {
        fadeTime_ += elapsed;
        if (fadeTime_ >= fadeDuration_) {
            finishFade();
        }
    }
}

void ViewCamera::finishFade() {
    // The new state is set before the callback runs; set afterwards, it would overwrite a fade the
    // callback starts.
    fade_ = fade_ == Fade::Out ? Fade::Opaque : Fade::None;
    // The callback may start the next fade, so it is taken out before it runs.
    Callback done = std::move(fadeDone_);
    fadeDone_ = nullptr;
    if (done) {
        done();
    }
}

void ViewCamera::keepTargetInView() {
    Point centre = target_->centre();
    scroll_ = {centre.x - viewWidth() / 2, centre.y - viewHeight() / 2};
    if (bounds_) {
        // With a view 320 wide and bounds from 0 to 1000, a wanted scroll of 740 becomes 680. If
        // the bounds are smaller than the view, the outer max wins and the view starts at their
        // left or top edge.
        scroll_.x = std::max(bounds_->x, std::min(scroll_.x, bounds_->x + bounds_->w - viewWidth()));
        scroll_.y = std::max(bounds_->y, std::min(scroll_.y, bounds_->y + bounds_->h - viewHeight()));
    }
}

void ViewCamera::drawFade(Renderer& renderer) const {
    float alpha = fadeAlpha();
    if (alpha <= 0) {
        return;
    }
    Color cover = fadeColor_;
    // Adding 0.5 rounds to the nearest step, so alpha 0.5 gives 128. The fade's alpha replaces the
    // colour's own.
    cover.a = static_cast<std::uint8_t>(alpha * 255.0f + 0.5f);
    renderer.fillRect({0, 0, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)}, cover);
}

Point ViewCamera::screenToWorld(Point screen, Point scrollFactor) const {
    // The inverse of worldToScreen for the same factor: at zoom 2, scroll 100 and factor 1, screen
    // x 50 is world x 125.
    return {screen.x / zoom_ + scroll_.x * scrollFactor.x, screen.y / zoom_ + scroll_.y * scrollFactor.y};
}

Point ViewCamera::worldToScreen(Point world, Point scrollFactor) const {
    return {(world.x - scroll_.x * scrollFactor.x) * zoom_, (world.y - scroll_.y * scrollFactor.y) * zoom_};
}

Rect ViewCamera::project(const Rect& world, Point scrollFactor, bool zoomed) const {
    // Without zoom the offset from the scroll position is left unscaled too, not just the size.
    float z = zoomed ? static_cast<float>(zoom_) : 1.0f;
    return {(world.x - scroll_.x * scrollFactor.x) * z, (world.y - scroll_.y * scrollFactor.y) * z,
            world.w * z, world.h * z};
}

}  // namespace platform
