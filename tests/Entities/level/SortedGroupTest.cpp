/*
 * Checks how an entity gets its place and depth, and how sortedGroup uses the depth to order its
 * members. Entity::update stores the depth in z, the group sorts by z before it updates, and
 * painting follows the resulting list. A moved entity therefore needs an update of its own before
 * the group can see its new depth.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/Entities/Entity.h"
#include "src/Entities/level/sortedGroup.h"

namespace {

// An entity that notes the order in which it is updated.
class Marker : public Entity {
  public:
    // The log is held by reference and shared between markers, so it must outlive them; the tests
    // declare it before the markers and the group.
    Marker(unsigned tileX, unsigned tileY, int offsetX, int offsetY, std::vector<const Marker*>& log)
        : Entity(tileX, tileY, offsetX, offsetY), log_(log) {
        // The 6 is the height that depth adds to y. The other numbers do not enter into it: at y
        // 39 the depth is 45.
        setHitbox(10, 6, 3, 40);
    }
    void update(double elapsed) override {
        Entity::update(elapsed);
        log_.push_back(this);
    }

  private:
    std::vector<const Marker*>& log_;
};

TEST(EntityPlacement, TileTimes32PlusTheOffset) {
    struct Case {
        unsigned tileX, tileY;
        int offsetX, offsetY;
        float x, y;
    };
    // Negative offsets must survive the unsigned tile numbers: 18 * 32 - 16 = 560 and 39 * 32 - 55
    // = 1193.
    const Case cases[] = {
        {29, 40, 0, 0, 928, 1280},
        {18, 36, -16, -16, 560, 1136},
        {39, 37, -55, 105, 1193, 1289},
        {0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Entity entity(c.tileX, c.tileY, c.offsetX, c.offsetY);
        EXPECT_FLOAT_EQ(entity.x, c.x);
        EXPECT_FLOAT_EQ(entity.y, c.y);
    }
}

TEST(EntityDepth, IsTheHitboxBottomEdgeTakenBeforeTheMove) {
    std::vector<const Marker*> log;
    Marker walker(1, 1, 0, 7, log);
    walker.velocity = {0, 60};
    // Half a second at 60 moves y from 39 to 69, but z was taken first and stays 45. The update
    // with no elapsed time then brings z to 75 without moving.
    walker.update(0.5);
    EXPECT_EQ(walker.z, 32u + 7u + 6u) << "the depth of where it stood when the update began";
    EXPECT_FLOAT_EQ(walker.y, 39 + 30);
    walker.update(0.0);
    EXPECT_EQ(walker.z, 69u + 6u);
}

TEST(SortedGroup, UpdatesAndPaintsItsMembersByAscendingDepth) {
    std::vector<const Marker*> log;
    sortedGroup group;
    // The depths are 294, 38 and 134, and the order of adding is not the sorted one, so the group
    // has to sort to pass.
    Marker& low = group.add(std::make_unique<Marker>(2, 9, 0, 0, log));
    Marker& high = group.add(std::make_unique<Marker>(5, 1, 0, 0, log));
    Marker& middle = group.add(std::make_unique<Marker>(0, 4, 0, 0, log));
    for (Marker* member : {&low, &high, &middle}) {
        member->update(0);  // depths as the level's first frame leaves them
    }
    // The single updates above also wrote to the log and must not be mixed with the group's order.
    log.clear();

    group.update(1.0 / 60);
    EXPECT_EQ(log, (std::vector<const Marker*>{&high, &middle, &low}));

    std::vector<const platform::SceneObject*> painted;
    group.forEachMember([&](platform::SceneObject& member) { painted.push_back(&member); });
    EXPECT_EQ(painted, (std::vector<const platform::SceneObject*>{&high, &middle, &low}))
        << "painting follows the list, which the update left sorted";

    // At y 400 the depth becomes 406, past low's 294. The update with 0 stores it in z, since
    // moving alone leaves the old depth.
    middle.placeAt(middle.x, 400);
    middle.update(0);
    log.clear();
    group.update(1.0 / 60);
    EXPECT_EQ(log, (std::vector<const Marker*>{&high, &low, &middle})) << "re-sorted before every update";
}

}  // namespace
