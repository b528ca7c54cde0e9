#pragma once

#include <functional>

namespace platform {

class HashGrid;
class SceneObject;
class TileLayer;

// Separates solid objects that ran into each other: for each pair met through the HashGrid, first
// along x (from where the two stood before their last update), then along y. The callback runs
// after each pass that separated the pair, so a pair can be reported twice; a pair whose member
// stopped existing in the x callback gets no y pass. Immovable objects are never pushed; two
// movable ones share the push and their velocities on that axis.
class CollideTest {
  public:
    using Callback = std::function<void(SceneObject&, SceneObject&)>;

    explicit CollideTest(HashGrid& grid) : grid_(grid) {}
    // Returns whether any pair was separated.
    bool run(SceneObject& a, SceneObject& b, const Callback& callback = {});
    // Every solid object of a (a group: its members) against the layer's solid tiles.
    static bool run(SceneObject& a, TileLayer& walls, const Callback& callback = {});

    static bool separateX(SceneObject& a, SceneObject& b);
    static bool separateY(SceneObject& a, SceneObject& b);

  private:
    HashGrid& grid_;
};

}  // namespace platform
