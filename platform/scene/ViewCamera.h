#pragma once

#include <functional>
#include <optional>

#include "platform/space/Point.h"
#include "platform/video/Renderer.h"

namespace platform {

class SceneObject;

// The view on the world: a scroll position, an integer zoom, an optional target it keeps centred
// inside bounds, and a colour fade drawn over everything.
class ViewCamera {
  public:
    using Callback = std::function<void()>;

    ViewCamera(int screenWidth, int screenHeight);

    // The target is followed from the next update on; null stops following.
    void follow(const SceneObject* target);
    const SceneObject* target() const { return target_; }
    void setBounds(std::optional<Rect> bounds) { bounds_ = bounds; }
    const std::optional<Rect>& bounds() const { return bounds_; }
    // Zooms below 1 count as 1.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    void setScroll(Point scroll) { scroll_ = scroll; }
    Point scroll() const { return scroll_; }
    // Stops following and stands at (0, 0); zoom and fade stay.
    void reset();

    // Covers the view with the colour over the duration; the callback runs once it is opaque, and the
    // cover stays until fadeIn. A new fade replaces a running one, whose callback is dropped.
    void fadeOut(double seconds, Color color, Callback onOpaque = {});
    // Uncovers the view from the last fade colour (opaque black unless set) over the duration.
    void fadeIn(double seconds = 1.0, Callback onClear = {});
    bool fading() const { return fade_ != Fade::None; }
    float fadeAlpha() const;

    // Follows the target and advances the fade.
    void update(double elapsed);
    void drawFade(Renderer& renderer) const;

    // The view's size in world pixels at the current zoom.
    float viewWidth() const { return static_cast<float>(screenWidth_) / zoom_; }
    float viewHeight() const { return static_cast<float>(screenHeight_) / zoom_; }

    Point screenToWorld(Point screen, Point scrollFactor = {1, 1}) const;
    Point worldToScreen(Point world, Point scrollFactor = {1, 1}) const;
    // A world rectangle as it is drawn; unzoomed objects keep their pixel size.
    Rect project(const Rect& world, Point scrollFactor, bool zoomed) const;

  private:
    enum class Fade { None, Out, Opaque, In };
    void keepTargetInView();
    void finishFade();

    int screenWidth_;
    int screenHeight_;
    int zoom_ = 1;
    Point scroll_{};
    const SceneObject* target_ = nullptr;
    std::optional<Rect> bounds_;

    Fade fade_ = Fade::None;
    Color fadeColor_{0, 0, 0, 255};
    double fadeDuration_ = 0;
    double fadeTime_ = 0;
    Callback fadeDone_;
};

}  // namespace platform
