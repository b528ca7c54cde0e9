/*
 * Sends touches to the joystick, the bag button and the map button and checks the codes they
 * report and the screens they open. The joystick stands alone on a screen and works out its code
 * during a frame, so a frame follows the touches before STATE is read. The buttons are tested in
 * an entered level, reached through World's pointers, with their opens callback replaced by one
 * that counts its calls and returns an Overlay. A successful tap locks the Hud, which keeps a
 * second press from opening another screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/scene/Screen.h"
#include "platform/scene/ViewCamera.h"
#include "src/Entities/hud/Controller.h"
#include "src/Entities/hud/Inventario_btn.h"
#include "src/Entities/hud/Mapa_btn.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/States/level/GameState.h"
#include "src/items/Mapa.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource.h"
#include "tests/States/level/LevelRig.h"

namespace {

using level_test::LevelRig;
using Phase = platform::TouchEvent::Phase;

// A joystick alone on a screen, as the level sets it up.
struct JoystickRig {
    // The pointer is taken before the screen is moved into the engine's stack. The screen owns the
    // joystick, so the pointer is good as long as the screen stays there.
    JoystickRig() {
        auto screen = std::make_unique<platform::Screen>();
        joystick = &screen->add(std::make_unique<Controller>());
        joystick->setKnobOffset(20);
        joystick->move(30, 300);
        rig.engine.screens().push(std::move(screen));
    }
    // Offsets count from the centre of the base, so (21, 25) means 21 pixels right and 25 down.
    void touchAt(Phase phase, float dx, float dy, int finger = 0) {
        const platform::Point base = joystick->Joy().centre();
        rig.touch(phase, base.x + dx, base.y + dy, finger);
    }

    LevelRig rig;
    Controller* joystick;
};

// The axes are judged separately and the vertical letter comes first. At (20, 25) the x offset is
// still inside the dead zone and adds no letter, so the code is D, although the finger is about 32
// pixels from the centre.
TEST(Joystick, KnobBeyondTheDeadZoneGivesTheDirectionCode) {
    struct Case {
        float dx;
        float dy;
        const char* code;
    };
    // A distance of exactly the dead zone (20) counts as inside it.
    const Case cases[] = {
        {21, 25, "DR"}, {20, 25, "D"}, {-21, 25, "DL"}, {21, -25, "UR"}, {-21, -25, "UL"},
        {0, -21, "U"},  {0, 21, "D"},  {-21, 0, "L"},   {21, 0, "R"},    {-21, 20, "L"},
    };
    for (const Case& c : cases) {
        JoystickRig j;
        // The largest offset is 25 to either side; on a base of 50 pixels or less such a touch
        // could miss it, and the case would test nothing.
        ASSERT_GT(j.joystick->Joy().width, 2 * 25) << "the base takes every case";
        j.touchAt(Phase::Down, c.dx, c.dy);
        j.rig.frame();
        EXPECT_EQ(j.joystick->STATE, c.code) << c.dx << ", " << c.dy;
        EXPECT_FLOAT_EQ(j.joystick->Knob().centre().x, j.joystick->Joy().centre().x + c.dx);
    }
}

TEST(Joystick, InsideTheDeadZoneTheCodeOfThePreviousFrameHolds) {
    JoystickRig j;
    j.touchAt(Phase::Down, 5, 5);
    j.rig.frame();
    EXPECT_EQ(j.joystick->STATE, "C") << "a first touch inside the dead zone";

    j.touchAt(Phase::Move, -30, 0);
    j.rig.frame();
    // The finger is now right of the centre, but neither offset exceeds 20, so the L of the frame
    // before stays.
    j.touchAt(Phase::Move, 20, 10);
    j.rig.frame();
    EXPECT_EQ(j.joystick->STATE, "L") << "the player walks on while the knob is held near the centre";
}

TEST(Joystick, ReleasingGivesCAndRecentresTheKnobInTheSameFrame) {
    JoystickRig j;
    j.touchAt(Phase::Down, 25, 0);
    j.rig.frame();
    // Lifted at the same point, well outside the dead zone, so the C comes from the end of the
    // touch and not from where the finger was.
    j.touchAt(Phase::Up, 25, 0);
    j.rig.frame();
    EXPECT_EQ(j.joystick->STATE, "C");
    EXPECT_FLOAT_EQ(j.joystick->Knob().centre().x, j.joystick->Joy().centre().x);
    EXPECT_FALSE(j.joystick->tocando);
}

TEST(Joystick, ASecondFingerElsewhereHoldsTheCodeUntilItLifts) {
    JoystickRig j;
    j.touchAt(Phase::Down, 25, 0, 0);
    j.rig.frame();
    // Finger 0 still rests on the base, but this touch becomes the last point. Being off the base,
    // it gives no new direction and does not clear the old one.
    j.rig.touch(Phase::Down, 780, 200, 1);
    j.rig.frame();
    EXPECT_EQ(j.joystick->STATE, "R") << "the last touch point is off the base";

    j.rig.touch(Phase::Up, 780, 200, 1);
    j.rig.frame();
    EXPECT_EQ(j.joystick->STATE, "C") << "any finger's end ends the touch";

    // Finger 0 was not lifted, so a move without a new press is enough to bring the direction
    // back.
    j.touchAt(Phase::Move, 26, 0, 0);
    j.rig.frame();
    EXPECT_EQ(j.joystick->STATE, "R");
}

// A screen that stands for the overlay a Hud button opens.
class Overlay : public platform::Screen {};

// A null top casts to null, so an empty stack counts as no overlay.
bool overlayOnTop(LevelRig& rig) {
    return dynamic_cast<Overlay*>(rig.top()) != nullptr;
}

// Needs an entered level, since it follows World's pointers. One control left enabled is enough to
// make it false.
bool hudLocked(const LevelRig& rig) {
    return !World::JOYSTICK->enabled && !World::MOCHILA->enabled && !World::MAPA->enabled &&
           !rig.data->PALO_BTN()->enabled;
}

struct BagRig {
    // Members are initialised in the order of their declaration, and the initialiser of level
    // enters the level. It has to stay declared before bag, which dereferences World::MOCHILA.
    BagRig() : level(rig.enterAndCloseHelp()), bag(*World::MOCHILA) {
        // The callback captures this, so a BagRig must stay where it was built; a copy's button
        // would count into the first object.
        bag.opens = [this] {
            ++opened;
            return std::make_unique<Overlay>();
        };
    }
    LevelRig rig;
    GameState& level;
    Inventario_btn& bag;
    int opened = 0;
};

// The column's edges are excluded: offsets 0 and 100 do nothing, while 1 and 50 open. Downward the
// area goes on past the button to the bottom of the screen.
TEST(BagButton, StageTapsCountInItsColumnBelowItsTopEdge) {
    struct Case {
        const char* where;
        float dx;  // from the button's left edge
        float dy;  // from its top edge
        bool opens;
    };
    const Case cases[] = {
        {"just under the button", 50, 105, true}, {"at the screen's bottom in its column", 1, 129, true},
        {"on its left edge", 0, 105, false},      {"on its right edge", 100, 105, false},
        {"just above it", 50, -1, false},
    };
    for (const Case& c : cases) {
        BagRig b;
        b.rig.tap(b.bag.x + c.dx, b.bag.y + c.dy);
        EXPECT_EQ(hudLocked(b.rig), c.opens) << c.where;
        EXPECT_EQ(b.rig.played(resource::Resource::TING_FX), c.opens) << c.where;
        // Longer than the fade of one second, so a missing overlay means the tap was refused and
        // not that the fade is still running.
        b.rig.frames(62);
        EXPECT_EQ(overlayOnTop(b.rig), c.opens) << c.where;
        EXPECT_EQ(b.opened, c.opens ? 1 : 0) << c.where;
    }
}

TEST(BagButton, TheTapOpensTheBagAfterAOneSecondFadeAndASecondPressOpensNothingMore) {
    BagRig b;
    b.rig.tap(b.bag.x + 50, b.bag.y + 110);
    EXPECT_TRUE(b.rig.engine.camera().fading());
    b.rig.frames(30);
    EXPECT_FALSE(overlayOnTop(b.rig));
    // Comes halfway through the fade, with the Hud locked. On an unlocked button such a press
    // opens the bag at once, so the count of 1 shows that the lock held.
    b.rig.touch(Phase::Down, b.bag.x + 50, b.bag.y + 50);
    b.rig.frames(40);
    EXPECT_TRUE(overlayOnTop(b.rig));
    EXPECT_EQ(b.opened, 1);
}

TEST(BagButton, APointerPressOnItOpensTheBagAtOnceAtScaleOne) {
    BagRig b;
    // A press on the button itself takes a shorter way than the taps below it: the bag opens in
    // the next frame, without a fade.
    b.rig.touch(Phase::Down, b.bag.x + 50, b.bag.y + 50);
    b.rig.frame();
    EXPECT_TRUE(overlayOnTop(b.rig));
    EXPECT_FALSE(b.rig.engine.camera().fading());
    EXPECT_TRUE(b.rig.played(resource::Resource::TING_FX));
}

TEST(BagButton, ALockedButtonOrOneWithNoBagToOpenDoesNothing) {
    BagRig locked;
    locked.bag.enabled = false;
    locked.rig.tap(locked.bag.x + 50, locked.bag.y + 110);
    locked.rig.frames(62);
    EXPECT_EQ(locked.opened, 0);

    BagRig unwired;
    // With no callback the lock must not be set either, or the controls would stay disabled with
    // no screen to return from.
    unwired.bag.opens = nullptr;
    unwired.rig.tap(unwired.bag.x + 50, unwired.bag.y + 110);
    EXPECT_TRUE(World::JOYSTICK->enabled) << "nothing to open: the Hud stays unlocked";
    EXPECT_FALSE(unwired.rig.engine.camera().fading());
}

TEST(MapButton, StaysHiddenAndDisabledUntilTheMapIsFoundThenATapOpensIt) {
    LevelRig rig;
    rig.enterAndCloseHelp();
    Mapa_btn& map = *World::MAPA;
    int opened = 0;
    map.opens = [&] {
        ++opened;
        return std::make_unique<Overlay>();
    };
    // Enabled by hand, so that the refusal comes from the map not being owned and not from a
    // disabled button.
    map.enabled = true;
    rig.tap(map.x + 50, map.y + 50);
    rig.frame();
    EXPECT_FALSE(map.enabled) << "a tap before the map is owned disables the button";
    EXPECT_FLOAT_EQ(map.alpha, 0);
    EXPECT_EQ(opened, 0);

    items::Inventory& inventory = items::Inventory::getInstance();
    inventory.add(items::GameObject::make<items::Mapa>());
    // Adding the item is followed by toggling both its states, the same pair of calls that the dog
    // stage makes for the stick.
    inventory.toggleState(items::Mapa::KEY, items::Mapa::FOUND);
    inventory.toggleState(items::Mapa::KEY, items::Mapa::MISSING);
    // The tap before the map was owned switched the button off, so it is enabled again; the next
    // frame then shows it.
    map.enabled = true;
    rig.frame();
    EXPECT_FLOAT_EQ(map.alpha, 1) << "owned and enabled: shown";

    rig.tap(map.x + 50, map.y + 110);
    // Read with no frame after the tap, where the bag would still be fading.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(overlayOnTop(rig)) << "opened at once, without a fade";
    EXPECT_TRUE(hudLocked(rig));
    EXPECT_TRUE(rig.played(resource::Resource::TING_FX));
}

}  // namespace
