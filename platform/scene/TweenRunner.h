#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Tween.h"

namespace platform {

// Runs the tweens of the whole engine on frame time, whatever screen is on top or covered. A tween
// whose object is destroyed ends with it, without its completion.
class TweenRunner {
  public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void to(SceneObject& target, double seconds, Tween::Values values, double delay = 0,
            Tween::Callback onComplete = {});
    void from(SceneObject& target, double seconds, Tween::Values values, double delay = 0,
              Tween::Callback onComplete = {});
    // Drops the object's tweens without their completions.
    void cancel(const SceneObject& target);
    void clear();
    void advance(double elapsed);
    std::size_t size() const;

  private:
    void start(std::unique_ptr<Tween> tween);
    void forgetTarget(SceneObject& target);

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> ended_;
    bool advancing_ = false;
};

}  // namespace platform
