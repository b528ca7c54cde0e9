#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace platform {

// An ordered group that owns its members: list order is update order and paint order. Members are
// drawn at their position plus the group's. Adding and removing is safe while the group is being
// updated or drawn: a removed member leaves the list at once but is destroyed only at the group's
// next update, so code that still holds it in this frame (a test's callback, its own update) is safe.
class SceneGroup : public SceneObject {
  public:
    using SortKey = std::function<double(const SceneObject&)>;

    explicit SceneGroup(float x = 0, float y = 0);
    ~SceneGroup() override;
    SceneGroup* asGroup() override { return this; }

    template <class T>
    T& add(std::unique_ptr<T> member) {
        T& added = *member;
        adopt(std::move(member));
        return added;
    }
    // Detaches the member; it is destroyed at the group's next update. Not a member: nothing.
    void remove(SceneObject& member);
    // Detaches the member and hands it over; null when it is not a member.
    std::unique_ptr<SceneObject> release(SceneObject& member);
    void clear();
    // Ascending by key; members of equal key may come in any order.
    void sortBy(const SortKey& key);

    std::size_t size() const;
    bool contains(const SceneObject& member) const;
    // Calls f for every member in list order, the ones added during the walk included.
    template <class F>
    void forEachMember(F&& f) {
        Walk walk(*this);
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (members_[i]) {
                f(*members_[i]);
            }
        }
    }

    // Updates the members that exist and are active.
    void update(double elapsed) override;
    // Draws the members that exist and are visible.
    void draw(Renderer& renderer, const ViewCamera& camera) override;

  private:
    // Marks a walk over the members, during which removal leaves a gap instead of shifting the list.
    class Walk {
      public:
        explicit Walk(SceneGroup& group) : group_(group) { ++group_.walking_; }
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

      private:
        SceneGroup& group_;
    };

    void adopt(std::unique_ptr<SceneObject> member);
    std::unique_ptr<SceneObject> detach(SceneObject& member);

    std::vector<std::unique_ptr<SceneObject>> members_;
    std::vector<std::unique_ptr<SceneObject>> removed_;
    int walking_ = 0;
    bool gaps_ = false;
};

}  // namespace platform
