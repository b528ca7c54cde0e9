/*
 * Remembers the ids of its listeners and the one stage they sit on, which must still exist when
 * stop() or the destructor removes them.
 */
#include "platform/scene/StageListeners.h"

#include <utility>

namespace platform {

StageListeners::~StageListeners() {
    stop();
}

void StageListeners::listen(StageTouch& stage, StageTouch::Kind kind, StageTouch::Listener listener) {
    stage_ = &stage;
    ids_.push_back(stage.on(kind, std::move(listener)));
}

void StageListeners::stop() {
    if (stage_ == nullptr) {
        return;
    }
    for (StageTouch::Id id : ids_) {
        stage_->remove(id);
    }
    ids_.clear();
    stage_ = nullptr;
}

}  // namespace platform
