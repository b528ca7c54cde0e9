#pragma once

#include <concepts>
#include <memory>

#include "platform/scene/SceneGroup.h"
#include "src/Entities/Depth.h"

// The group of the level's map entities. Before each update it sorts its members by ascending depth
// (not stably: members of equal depth may swap from frame to frame), then updates and draws them in
// that order, so an object whose bottom edge is lower on the screen is painted over one above it.
// Only objects that carry a depth can join.
class sortedGroup : public platform::SceneGroup {
  public:
    template <class T>
    requires std::derived_from<T, Depth> && std::derived_from<T, platform::SceneObject> T& add(
        std::unique_ptr<T> member) {
        return SceneGroup::add(std::move(member));
    }

    // Sorts by depth, then updates the members in that order.
    void update(double elapsed) override;

  private:
    static double depthOf(const platform::SceneObject& member);
};
