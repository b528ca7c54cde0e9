/*
 * Checks the message and help pop-ups: how they lock the level's controls, which touch closes them
 * and where they are placed, and then how the game uses them when it goes to the background. A
 * pop-up sits on the screen stack over the screen it interrupts and closes in the first frame that
 * sees a new press. The first group of tests starts on an empty screen. The deactivation tests
 * start the real game from its splash, because there the game itself pushes the pop-up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/FocusPause.h"
#include "platform/text/GlyphText.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/ViewCamera.h"
#include "src/Entities/hud/Controller.h"
#include "src/Entities/hud/Inventario_btn.h"
#include "src/Entities/hud/Mapa_btn.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/menus/LevelsState.h"
#include "src/States/menus/OptionsState.h"
#include "src/States/PopupState.h"
#include "src/World.h"
#include "src/ui/LabelButton.h"
#include "tests/States/menus/FrontendRig.h"

namespace {

using frontend_test::FrontendRig;
using Event = platform::Lifecycle::Event;

PopupState& pushPopup(FrontendRig& rig, const std::string& message = "", bool help = false) {
    // The message is set after the push because the pop-up creates its text when it enters the
    // stack; a message given earlier is lost. An empty one leaves the default text in place.
    auto& popup = static_cast<PopupState&>(rig.screens().push(std::make_unique<PopupState>(help)));
    if (!message.empty()) {
        popup.mensaje(message);
    }
    return popup;
}

// The game started on an empty screen of 800 x 480.
class PopupStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rig_.start({.first = [] { return std::make_unique<platform::Screen>(); }, .pushMessage = {}});
    }

    FrontendRig rig_;
};

// The level's four controls, as a built level leaves them in World and GlobalData.
struct HudControls {
    HudControls() {
        World::JOYSTICK = &joystick;
        World::MOCHILA = &bag;
        World::MAPA = &map;
        GlobalData::GetInstance()->setPALO_BTN(&stick);
    }
    // A HudControls is local to a test body, so it dies before the fixture's rig. Clearing the
    // pointers here keeps World and GlobalData from referring to destroyed controls.
    ~HudControls() { frontend_test::resetWorld(); }
    std::vector<bool> enabled() const { return {joystick.enabled, bag.enabled, map.enabled, stick.enabled}; }

    Controller joystick;
    Inventario_btn bag;
    Mapa_btn map;
    Palo_btn stick;
};

TEST_F(PopupStateTest, LocksTheHudUntilTheFirstFrameAPointerIsDown) {
    HudControls controls;
    // The map and the stick start out disabled. This makes the check after closing meaningful,
    // because all four are then enabled and not put back as they were.
    ASSERT_EQ(controls.enabled(), (std::vector<bool>{true, true, false, false}));
    PopupState& popup = pushPopup(rig_);
    EXPECT_EQ(controls.enabled(), (std::vector<bool>{false, false, false, false}));
    rig_.run(2);
    EXPECT_EQ(rig_.top(), &popup);

    rig_.down(790, 470);  // far from the box
    rig_.frame();
    EXPECT_NE(rig_.top(), &popup);
    // Unlocked as the touch begins, whatever each control held before.
    EXPECT_EQ(controls.enabled(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(PopupStateTest, WithoutALevelItShowsAndClosesWithoutTouchingAnyControl) {
    // World's control pointers are null without a level, so the pop-up must cope with that both
    // when it locks and when it unlocks.
    pushPopup(rig_, "Hola");
    rig_.tap(10, 10);
    EXPECT_EQ(rig_.screens().size(), 1u);
    EXPECT_EQ(World::JOYSTICK, nullptr);
}

TEST_F(PopupStateTest, AFingerAlreadyDownDoesNotCloseIt) {
    rig_.down(100, 100);
    rig_.frame();
    // The finger went down before the pop-up existed. Neither holding it nor lifting it counts;
    // only the next press closes the pop-up.
    PopupState& popup = pushPopup(rig_);
    rig_.run(0.5);
    rig_.up(100, 100);
    rig_.frame();
    EXPECT_EQ(rig_.top(), &popup);
    rig_.down(100, 100);
    rig_.frame();
    EXPECT_NE(rig_.top(), &popup);
}

TEST_F(PopupStateTest, PopupsPushedTogetherAreReadLastPushedFirstOneTouchEach) {
    pushPopup(rig_, "Gracias niño.\nIré para allá.");
    pushPopup(rig_, "¡Señor carpintero!\nle buscan en la plaza.");
    ASSERT_EQ(rig_.screens().size(), 3u);
    EXPECT_EQ(rig_.topAs<PopupState>()->messageText()->text(), "¡Señor carpintero!\nle buscan en la plaza.");
    // The press closes the top pop-up, and the release then reaches the one below, which ignores
    // it. One tap therefore never closes two.
    rig_.tap(10, 10);
    ASSERT_EQ(rig_.screens().size(), 2u);
    EXPECT_EQ(rig_.topAs<PopupState>()->messageText()->text(), "Gracias niño.\nIré para allá.");
    rig_.tap(10, 10);
    EXPECT_EQ(rig_.screens().size(), 1u);
}

TEST_F(PopupStateTest, MessageBeforeThePushOrOnAHelpPopupChangesNothing) {
    auto early = std::make_unique<PopupState>();
    // The pop-up is not on the stack yet, so this has no effect and the default text appears after
    // the push.
    early->mensaje("demasiado pronto");
    auto& popup = static_cast<PopupState&>(rig_.screens().push(std::move(early)));
    ASSERT_NE(popup.messageText(), nullptr);
    EXPECT_EQ(popup.messageText()->text(), PopupState::kDefaultText);
    EXPECT_EQ(popup.messageText()->tint.r, 0);

    // A help pop-up has a picture in place of the box and the text, so mensaje() has nothing to
    // change and must not fail on the missing label.
    PopupState& help = pushPopup(rig_, "", true);
    help.mensaje("ignorado");
    EXPECT_EQ(help.messageText(), nullptr);
    EXPECT_EQ(help.box(), nullptr);
    ASSERT_NE(help.helpPicture(), nullptr);
}

TEST(PopupLayout, MessageCentresOnTheDeviceRecordAndHelpOnTheScreen) {
    FrontendRig rig(1280, 720);
    rig.start({.first = [] { return std::make_unique<platform::Screen>(); }, .pushMessage = {}});
    // The fake device's system name yields the 960 x 640 record; the box is 420 x 140.
    PopupState& message = pushPopup(rig, "x");
    // Half the record's 960 x 640 less half the box gives (270, 250), and the text starts 15
    // pixels further in on both axes. Half of the real 1280 x 720 screen would give (430, 290).
    EXPECT_FLOAT_EQ(message.box()->x, 480 - 210);
    EXPECT_FLOAT_EQ(message.box()->y, 320 - 70);
    EXPECT_FLOAT_EQ(message.messageText()->x, 480 - 210 + 15);
    EXPECT_FLOAT_EQ(message.messageText()->y, 320 - 70 + 15);
    EXPECT_FLOAT_EQ(message.box()->scrollFactor.x, 0);
    EXPECT_FALSE(message.box()->zoomed);

    // SCALE_FACTOR 2 takes the larger help picture, 1000 x 600.
    PopupState& help = pushPopup(rig, "", true);
    // The help picture uses the screen's own size: 640 - 500 = 140 and 360 - 300 = 60.
    EXPECT_FLOAT_EQ(help.helpPicture()->x, 640 - 500);
    EXPECT_FLOAT_EQ(help.helpPicture()->y, 360 - 300);
    EXPECT_FLOAT_EQ(help.helpPicture()->width, 1000);
}

// The whole game from its splash screen.
class DeactivationTest : public ::testing::Test {
  protected:
    void SetUp() override { rig_.start(); }
    FrontendRig rig_;
};

TEST_F(DeactivationTest, TwoTripsToTheBackgroundNeedTwoTouches) {
    rig_.run(4);  // the menu
    ASSERT_NE(rig_.topAs<OptionsState>(), nullptr);
    rig_.lifecycle.emit(Event::Deactivate);
    // From the bottom: the menu, the pop-up and the focus pause. The pause covers the pop-up while
    // the game is in the background.
    ASSERT_EQ(rig_.screens().size(), 3u);
    EXPECT_NE(dynamic_cast<platform::FocusPause*>(rig_.top()), nullptr);
    auto* popup = dynamic_cast<PopupState*>(&rig_.screens().at(1));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->messageText()->text(), "Toca la pantalla para continuar");
    EXPECT_TRUE(kovl::SoundManager::isMuted());
    rig_.run(1);
    // Coming back removes the pause and the mute but leaves the pop-up, which still waits for a
    // touch.
    rig_.lifecycle.emit(Event::Activate);
    EXPECT_FALSE(kovl::SoundManager::isMuted());
    EXPECT_EQ(rig_.top(), popup);

    rig_.lifecycle.emit(Event::Deactivate);
    rig_.lifecycle.emit(Event::Activate);
    // The menu and two pop-ups: the second trip adds its own although the first is still open, so
    // each needs its own tap.
    ASSERT_EQ(rig_.screens().size(), 3u);
    rig_.tap(10, 10);
    EXPECT_EQ(rig_.top(), popup);
    rig_.tap(10, 10);
    EXPECT_NE(rig_.topAs<OptionsState>(), nullptr);
}

TEST_F(DeactivationTest, ClosingTouchLiftedOverAMenuButtonWorksIt) {
    // The menu is up within four seconds, and its buttons need about three more.
    rig_.run(7);  // the menu, its buttons enabled
    auto* menu = rig_.topAs<OptionsState>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->transitionComplete);
    rig_.lifecycle.emit(Event::Deactivate);
    rig_.lifecycle.emit(Event::Activate);

    platform::Rect play = menu->buttons()[0]->hitArea();
    rig_.down(play.x + 10, play.y + 10);
    // The pop-up closes on the press, and this alone starts nothing in the menu.
    rig_.frame();
    EXPECT_EQ(rig_.top(), menu);
    EXPECT_FALSE(rig_.engine().camera().fading());
    rig_.up(play.x + 10, play.y + 10);
    // The button fires on a release over it wherever the press began, so lifting the finger that
    // closed the pop-up starts the fade.
    rig_.frame();
    EXPECT_TRUE(rig_.engine().camera().fading());
    rig_.run(1.1);
    EXPECT_NE(rig_.topAs<LevelsState>(), nullptr);
}

TEST_F(DeactivationTest, ThePopupLeavesTheClearColourBlack) {
    rig_.run(7);
    platform::Rect play = rig_.topAs<OptionsState>()->buttons()[0]->hitArea();
    rig_.tap(play.x + 10, play.y + 10);
    rig_.run(1.1);
    ASSERT_NE(rig_.topAs<LevelsState>(), nullptr);
    // The level select's own clear colour is in force before the pop-up appears, so the change
    // seen below comes from the pop-up.
    EXPECT_EQ(rig_.engine().clearColor().b, 0x97);
    rig_.lifecycle.emit(Event::Deactivate);
    rig_.lifecycle.emit(Event::Activate);
    rig_.tap(10, 10);
    ASSERT_NE(rig_.topAs<LevelsState>(), nullptr);
    platform::Color clear = rig_.engine().clearColor();
    // A sum of zero means each channel is zero. The level select is on top again but does not set
    // its colour a second time.
    EXPECT_EQ(clear.r + clear.g + clear.b, 0);
}

}  // namespace
