#include "src/Entities/level/sortedGroup.h"

void sortedGroup::update(double elapsed) {
    sortBy(&sortedGroup::depthOf);
    SceneGroup::update(elapsed);
}

double sortedGroup::depthOf(const platform::SceneObject& member) {
    // Every member joined through add(), which takes only objects with a depth.
    return static_cast<double>(dynamic_cast<const Depth&>(member).depth());
}
