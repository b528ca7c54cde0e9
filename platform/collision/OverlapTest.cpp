/*
 * Files both objects into the shared grid, then tests the pairs it offers by their hitboxes.
 */
#include "platform/collision/OverlapTest.h"

#include "platform/collision/HashGrid.h"

namespace platform {

bool OverlapTest::run(SceneObject& a, SceneObject& b, const Callback& callback) {
    grid_.clear();
    grid_.fileBoth(a, b);
    bool any = false;
    grid_.forEachPairInCells([&](SceneObject& first, SceneObject& second) {
        if (first.overlaps(second)) {
            any = true;
            if (callback) {
                callback(first, second);
            }
        }
    });
    // The grid keeps raw pointers, so they are dropped before returning.
    grid_.clear();
    return any;
}

}  // namespace platform
