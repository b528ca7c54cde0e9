/*
 * Steps scene objects and groups with fixed time steps and checks motion, bounds, overlap, member
 * order and ownership, and also the slot positions of CellGrid. The group tests fill a SceneGroup
 * with Probe members that write their updates, draws and destruction into one shared log, so a
 * single comparison shows both the order and what was skipped. A group owns its members, and the
 * references the tests keep stay usable only while the group, or whoever took the member over,
 * holds it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/space/CellGrid.h"
#include "platform/scene/SceneGroup.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ViewCamera.h"
#include "platform/testing/RecordingRenderer.h"

namespace platform {
namespace {

TEST(SceneObjectTest, MotionIntegratesAccelerationDragAndMaximumVelocity) {
    struct Case {
        const char* name;
        Point velocity;
        Point acceleration;
        Point drag;
        Point maxVelocity;
        Point expectedVelocity;
    };
    const Case cases[] = {
        {"constant velocity", {100, -50}, {0, 0}, {0, 0}, {1e9f, 1e9f}, {100, -50}},
        {"acceleration", {0, 0}, {40, -20}, {0, 0}, {1e9f, 1e9f}, {20, -10}},
        {"drag slows without acceleration", {100, -100}, {0, 0}, {60, 60}, {1e9f, 1e9f}, {70, -70}},
        {"drag stops at zero", {10, -10}, {0, 0}, {60, 60}, {1e9f, 1e9f}, {0, 0}},
        {"drag ignored while accelerating", {10, 0}, {10, 0}, {60, 60}, {1e9f, 1e9f}, {15, 0}},
        {"clamped to the maximum", {150, -150}, {0, 0}, {0, 0}, {100, 100}, {100, -100}},
    };
    // With a step of 0.5 s an acceleration of 40 adds 20, and a drag of 60 takes off 30 towards
    // zero: 100 becomes 70, while 10 stops at 0 instead of turning to -20. A limit of 1e9 is out
    // of reach in these cases.
    for (const Case& c : cases) {
        SceneObject object(10, 10, 4, 4);
        object.velocity = c.velocity;
        object.acceleration = c.acceleration;
        object.drag = c.drag;
        object.maxVelocity = c.maxVelocity;
        object.update(0.5);
        EXPECT_FLOAT_EQ(object.velocity.x, c.expectedVelocity.x) << c.name;
        EXPECT_FLOAT_EQ(object.velocity.y, c.expectedVelocity.y) << c.name;
        // The position moves by the velocity after the change, not before it: the drag case ends
        // at 10 + 70 * 0.5 = 45. lastPosition() keeps the place from before the step.
        EXPECT_FLOAT_EQ(object.x, 10 + c.expectedVelocity.x * 0.5f) << c.name;
        EXPECT_FLOAT_EQ(object.lastPosition().x, 10) << c.name;
    }
}

TEST(SceneObjectTest, WorldBoundsKeepTheWholeHitboxInsideAndStationaryObjectsStay) {
    SceneObject object(0, 0, 20, 2);
    object.worldBounds = Rect{0, 0, 2048, 2048};
    object.placeAt(2020, 5);
    object.velocity = {100, -100};
    object.update(0.1);
    // x would reach 2020 + 10 = 2030, but a hitbox 20 wide has to stop at 2048 - 20 = 2028. y
    // would reach 5 - 10 = -5 and stops at 0.
    EXPECT_FLOAT_EQ(object.x, 2028);
    EXPECT_FLOAT_EQ(object.y, 0);

    SceneObject still(5, 5);
    still.moves = false;
    still.velocity = {100, 100};
    still.update(0.1);
    EXPECT_FLOAT_EQ(still.x, 5);
}

TEST(SceneObjectTest, OverlapIsStrict) {
    SceneObject a(0, 0, 10, 10);
    struct Case {
        Rect other;
        bool overlaps;
    };
    // Hitboxes that merely share an edge, such as one starting at x = 10 beside one ending there,
    // do not overlap. The fourth case reaches in by half a unit and does.
    for (Case c : {Case{{9, 9, 5, 5}, true}, Case{{10, 0, 5, 5}, false}, Case{{0, 10, 5, 5}, false},
                   Case{{-5, -5, 5.5f, 5.5f}, true}, Case{{2, 2, 1, 1}, true}}) {
        SceneObject b(c.other.x, c.other.y, c.other.w, c.other.h);
        EXPECT_EQ(a.overlaps(b), c.overlaps) << c.other.x << "," << c.other.y;
        EXPECT_EQ(b.overlaps(a), c.overlaps);
    }
}

// A member that records its updates and draws, and can act on its group while it is updated.
class Probe : public SceneObject {
  public:
    Probe(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    ~Probe() override { log_.push_back(name_ + " freed"); }
    // Neither this nor draw calls the base class, so a Probe does not move or paint; it only
    // leaves its trace in the log.
    void update(double) override {
        log_.push_back(name_ + " update");
        if (onUpdate) onUpdate();
    }
    void draw(Renderer&, const ViewCamera&) override { log_.push_back(name_ + " draw"); }
    std::function<void()> onUpdate;
    double key = 0;

  private:
    std::string name_;
    std::vector<std::string>& log_;
};

class SceneGroupTest : public ::testing::Test {
  protected:
    Probe& add(const std::string& name) { return group.add(std::make_unique<Probe>(name, log)); }
    void draw() { group.draw(renderer, camera); }

    // Has to stay declared before the group: members are destroyed in reverse order, and the
    // Probes still write "freed" into the log when the group goes.
    std::vector<std::string> log;
    SceneGroup group;
    RecordingRenderer renderer;
    ViewCamera camera{800, 480};
};

TEST_F(SceneGroupTest, ListOrderIsUpdateAndPaintOrderForMembersThatExistAreActiveAndVisible) {
    add("a");
    add("gone").exists = false;
    add("idle").active = false;
    add("hidden").visible = false;
    group.update(0.1);
    draw();
    // A member that does not exist is skipped in both passes, an inactive one is only drawn and an
    // invisible one is only updated.
    EXPECT_EQ(log, (std::vector<std::string>{"a update", "hidden update", "a draw", "idle draw"}));
}

TEST_F(SceneGroupTest, AMemberRemovedDuringTheUpdateLivesUntilTheNextUpdate) {
    Probe& a = add("a");
    Probe& b = add("b");
    add("c");
    // The group has to keep the removed Probe alive here, because its own callback is still
    // running.
    a.onUpdate = [&] { group.remove(a); };  // removes itself
    b.onUpdate = [&] { group.add(std::make_unique<Probe>("late", log)); };
    group.update(0.1);
    // "late" is appended during the pass and still gets its update in it, after "c". The size is 3
    // because "a" no longer counts, although it has not been freed yet.
    EXPECT_EQ(log, (std::vector<std::string>{"a update", "b update", "c update", "late update"}));
    EXPECT_EQ(group.size(), 3u);
    log.clear();
    // Otherwise "b" would add another member in the second update.
    b.onUpdate = nullptr;
    group.update(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a freed", "b update", "c update", "late update"}));
}

TEST_F(SceneGroupTest, ReleaseHandsAMemberOverAndSortOrdersByKey) {
    Probe& a = add("a");
    Probe& b = add("b");
    Probe& c = add("c");
    a.key = 3;
    b.key = 1;
    c.key = 2;
    // The cast holds because this test puts nothing but Probes into the group. Smaller keys come
    // first: 1, 2, 3 gives b, c, a.
    group.sortBy([](const SceneObject& o) { return static_cast<const Probe&>(o).key; });
    draw();
    EXPECT_EQ(log, (std::vector<std::string>{"b draw", "c draw", "a draw"}));

    std::unique_ptr<SceneObject> taken = group.release(c);
    EXPECT_EQ(taken.get(), &c);
    EXPECT_EQ(c.parent(), nullptr);
    EXPECT_FALSE(group.contains(c));
    // The second release finds no such member and returns null; the object itself is still alive
    // through "taken".
    EXPECT_EQ(group.release(c), nullptr);
}

TEST_F(SceneGroupTest, MembersAreDrawnAtTheirPositionPlusTheirGroups) {
    SceneGroup& inner = group.add(std::make_unique<SceneGroup>(100, 10));
    SceneObject& member = inner.add(std::make_unique<SceneObject>(5, 6));
    group.x = 1000;
    // Offsets add up through both groups: 1000 + 100 + 5 = 1105 across and 0 + 10 + 6 = 16 down.
    EXPECT_FLOAT_EQ(member.absolutePosition().x, 1105);
    EXPECT_FLOAT_EQ(member.absolutePosition().y, 16);
}

TEST(CellGridTest, SlotsRunRowByRow) {
    // With five columns, the step is 55 + 78 = 133 across and 42 + 78 = 120 down. Index 12 is
    // column 2 of row 2: (266, 240).
    CellGrid grid(5, 55, 42, 78, 78);
    struct Case {
        int index;
        Point expected;
    };
    for (Case c :
         {Case{0, {0, 0}}, Case{4, {532, 0}}, Case{5, {0, 120}}, Case{9, {532, 120}}, Case{12, {266, 240}}}) {
        EXPECT_FLOAT_EQ(grid.slot(c.index).x, c.expected.x) << c.index;
        EXPECT_FLOAT_EQ(grid.slot(c.index).y, c.expected.y) << c.index;
    }
}

}  // namespace
}  // namespace platform
