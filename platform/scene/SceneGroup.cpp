/*
 * Keeps the members in one owning list that may change while it is being walked. Walk counts the
 * open passes, nested ones included; meanwhile a detached member leaves a null slot, and the last
 * Walk to close squeezes the gaps out. Removed members wait in removed_ for an update that starts
 * outside any walk of this group.
 */
#include "platform/scene/SceneGroup.h"

#include <algorithm>

namespace platform {

SceneGroup::SceneGroup(float x, float y) : SceneObject(x, y) {}

SceneGroup::~SceneGroup() = default;

SceneGroup::Walk::~Walk() {
    if (--group_.walking_ == 0 && group_.gaps_) {
        std::erase(group_.members_, nullptr);
        group_.gaps_ = false;
    }
}

void SceneGroup::adopt(std::unique_ptr<SceneObject> member) {
    if (!member) {
        return;
    }
    member->parent_ = this;
    members_.push_back(std::move(member));
}

std::unique_ptr<SceneObject> SceneGroup::detach(SceneObject& member) {
    auto found =
        std::find_if(members_.begin(), members_.end(), [&](const auto& m) { return m.get() == &member; });
    if (found == members_.end()) {
        return nullptr;
    }
    std::unique_ptr<SceneObject> detached = std::move(*found);
    detached->parent_ = nullptr;
    if (walking_ > 0) {
        // The move above already left a null slot. Erasing it now would shift the next member
        // under the walk's index, and the walk would skip it.
        gaps_ = true;
    } else {
        members_.erase(found);
    }
    return detached;
}

void SceneGroup::remove(SceneObject& member) {
    if (auto detached = detach(member)) {
        removed_.push_back(std::move(detached));
    }
}

std::unique_ptr<SceneObject> SceneGroup::release(SceneObject& member) {
    return detach(member);
}

void SceneGroup::clear() {
    for (auto& member : members_) {
        if (member) {
            member->parent_ = nullptr;
            removed_.push_back(std::move(member));
        }
    }
    if (walking_ > 0) {
        gaps_ = true;
    } else {
        members_.clear();
    }
}

void SceneGroup::sortBy(const SortKey& key) {
    std::sort(members_.begin(), members_.end(), [&](const auto& a, const auto& b) {
        if (!a || !b) {
            return a && !b;  // gaps go last
        }
        return key(*a) < key(*b);
    });
}

std::size_t SceneGroup::size() const {
    return static_cast<std::size_t>(
        std::count_if(members_.begin(), members_.end(), [](const auto& m) { return m != nullptr; }));
}

bool SceneGroup::contains(const SceneObject& member) const {
    // No search needed: adopting, detaching and clearing keep parent_ in step with the list.
    return member.parent_ == this;
}

void SceneGroup::update(double elapsed) {
    // An update called from inside a walk must not destroy members that the outer pass may still
    // be using.
    if (walking_ == 0) {
        removed_.clear();
    }
    SceneObject::update(elapsed);
    forEachMember([elapsed](SceneObject& member) {
        if (member.exists && member.active) {
            member.beginUpdate();
            member.update(elapsed);
        }
    });
}

void SceneGroup::draw(Renderer& renderer, const ViewCamera& camera) {
    forEachMember([&](SceneObject& member) {
        if (member.exists && member.visible) {
            member.draw(renderer, camera);
        }
    });
}

}  // namespace platform
