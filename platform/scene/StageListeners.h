#pragma once

#include <vector>

#include "platform/scene/StageTouch.h"

namespace platform {

// Listeners on the stage's touches that are removed together: by stop(), or when the set goes.
class StageListeners {
  public:
    StageListeners() = default;
    StageListeners(const StageListeners&) = delete;
    StageListeners& operator=(const StageListeners&) = delete;
    ~StageListeners();

    // Adds a listener; every listener of the set must be on the same stage.
    void listen(StageTouch& stage, StageTouch::Kind kind, StageTouch::Listener listener);
    // Removes every listener of the set; a second call changes nothing.
    void stop();
    bool listening() const { return stage_ != nullptr; }

  private:
    StageTouch* stage_ = nullptr;
    std::vector<StageTouch::Id> ids_;
};

}  // namespace platform
