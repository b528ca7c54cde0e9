#pragma once

#include <functional>
#include <optional>

namespace platform {

class SceneObject;

// Animates an object's position and alpha over time, eased out. A `to` tween starts from the values
// the object has when its delay ends; a `from` tween puts the object at the given values at once
// (also during the delay) and brings it back to the values it had when the tween was made.
class Tween {
  public:
    enum class Direction { To, From };
    struct Values {
        std::optional<float> x = std::nullopt;
        std::optional<float> y = std::nullopt;
        std::optional<float> alpha = std::nullopt;
    };
    using Callback = std::function<void()>;

    Tween(SceneObject& target, Direction direction, Values values, double seconds, double delay,
          Callback onComplete);

    // Returns true once the tween has ended and its completion has run.
    bool advance(double elapsed);
    SceneObject& target() const { return target_; }

    // The default curve: quadratic ease-out.
    static float ease(float progress);

  private:
    void captureStart();
    void apply(float progress);

    SceneObject& target_;
    Values start_;
    Values end_;
    double duration_;
    double delay_;
    double time_ = 0;
    bool started_ = false;
    Callback onComplete_;
};

}  // namespace platform
