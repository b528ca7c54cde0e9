#pragma once

#include <functional>

namespace platform {

class HashGrid;
class SceneObject;

// Reports every overlapping pair of two objects or groups through a HashGrid. A pair is reported
// once for each grid cell the two share; a group tested against itself reports each pair in both
// orders. An object that stops existing in a callback takes part in no later pair.
class OverlapTest {
  public:
    using Callback = std::function<void(SceneObject&, SceneObject&)>;

    explicit OverlapTest(HashGrid& grid) : grid_(grid) {}
    // Returns whether any pair overlapped.
    bool run(SceneObject& a, SceneObject& b, const Callback& callback);

  private:
    HashGrid& grid_;
};

}  // namespace platform
