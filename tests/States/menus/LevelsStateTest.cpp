/*
 * Runs the level select inside the whole game rig and checks its timing, layout, ways out and
 * sound. Each test starts directly on LevelsState and skips the splash and the menu. Most checks
 * depend on counted frames: the level buttons appear after three seconds, and a fade delays the
 * change to the level. The inventory and SoundManager are shared by the whole process, so the
 * fixture prepares them before a test and empties the inventory afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SheetSprite.h"
#include "platform/scene/ViewCamera.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/level/GameState.h"
#include "src/States/menus/LevelsState.h"
#include "src/States/menus/OptionsState.h"
#include "src/items/Palo.h"
#include "src/items/core/GameObject.h"
#include "src/items/core/Inventory.h"
#include "src/ui/LabelButton.h"
#include "tests/States/menus/FrontendRig.h"

namespace {

using platform::testing::FakeTextField;
using frontend_test::FrontendRig;
using kovl::SoundManager;

LevelsState* startLevels(FrontendRig& rig) {
    // The first screen is already on the stack when start() returns, so topAs() finds it without
    // running a frame. It gives null if another screen is on top.
    rig.start({.first = [] { return std::make_unique<LevelsState>(); }, .pushMessage = {}});
    return rig.topAs<LevelsState>();
}

// The level select of an 800 x 480 screen (SCALE_FACTOR 1), reached with "musica" playing.
class LevelsStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The item goes in before the screen starts, so the empty inventory seen later proves that
        // the screen cleared it.
        items::Inventory::getInstance().add(items::GameObject::make<items::Palo>());
        levels_ = startLevels(rig_);
        ASSERT_NE(levels_, nullptr);
        music_ = {"snd/intro.ogg", musicBytes_};
        SoundManager::addClass(std::string("musica"), &music_, 0.75, true);
        SoundManager::play("musica");
    }
    void TearDown() override { items::Inventory::getInstance().clear(); }

    // The level-1 button's centre once it is built.
    platform::Point levelOne() const { return {250 + 55, 155 + 50}; }

    FrontendRig rig_;
    LevelsState* levels_ = nullptr;
    std::vector<std::uint8_t> musicBytes_{1, 2};
    kovl::EmbeddedSound music_;
};

TEST_F(LevelsStateTest, EveryVisitStartsWithAnEmptyInventory) {
    EXPECT_EQ(items::Inventory::getInstance().size(), 0u);
    EXPECT_EQ(rig_.engine().clearColor().b, 0x97);
}

TEST_F(LevelsStateTest, LevelButtonsComeAfterThreeSecondsAndGrowToSize) {
    // Taps the place where the button will appear, long before it exists. The tap takes 2 frames
    // and 2.8 s takes 84, so the check at frame 86 (2.87 s) still finds no button; 6 more frames
    // reach 3.07 s.
    rig_.tap(levelOne().x, levelOne().y);
    rig_.run(2.8);
    EXPECT_EQ(levels_->levelButton(), nullptr);
    rig_.run(0.2);
    const LabelButton* first = levels_->levelButton();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->x, 400 - 150);
    EXPECT_FLOAT_EQ(first->y, 240 - 85);
    // The button has only just been made and is still small. It reaches full size within the next
    // 0.3 s.
    EXPECT_LT(first->scale.x, 0.5f);
    rig_.run(0.3);
    EXPECT_FLOAT_EQ(first->scale.x, 1);
    EXPECT_FALSE(rig_.engine().camera().fading());  // the early tap was not kept
}

TEST_F(LevelsStateTest, LockedLevelsShowTheirPressAndLeadNowhere) {
    rig_.run(4);
    std::vector<const LabelButton*> locked;
    levels_->members().forEachMember([&](platform::SceneObject& member) {
        auto* button = dynamic_cast<const LabelButton*>(&member);
        // Half transparency is what marks a locked level here. 0.5 has an exact float value, so
        // comparing with == is reliable.
        if (button != nullptr && button->alpha == 0.5f) {
            locked.push_back(button);
        }
    });
    ASSERT_EQ(locked.size(), 2u);
    // Level 2 at (400 - 5, 155) and level 3 at (400 + 150, 155), half transparent.
    const float lockedX[] = {395, 550};
    for (std::size_t i = 0; i < locked.size(); ++i) {
        SCOPED_TRACE(lockedX[i]);
        const LabelButton& button = *locked[i];
        EXPECT_FLOAT_EQ(button.x, lockedX[i]);
        rig_.down(lockedX[i] + 20, 155 + 20);
        rig_.frame();
        EXPECT_EQ(button.animation(), "down");
        EXPECT_EQ(button.frame(), 2) << "the sheet's pressed frame";
        rig_.up(lockedX[i] + 20, 155 + 20);
        // Long enough for a fade into a level to have finished, had the press started one.
        rig_.run(1.5);
        EXPECT_EQ(button.animation(), "hover");
        EXPECT_EQ(rig_.top(), levels_);
        EXPECT_FALSE(rig_.engine().camera().fading());
    }
}

TEST_F(LevelsStateTest, LevelOneEntersTheLevelOnceAndStopsTheMusicThen) {
    rig_.run(4);
    rig_.tap(levelOne().x, levelOne().y);
    rig_.run(0.3);
    rig_.tap(levelOne().x, levelOne().y);  // restarts the fade
    // The second tap comes 11 frames after the first, so by the end of these 12 frames the first
    // fade would be 23 frames (0.77 s) old and over. The level select is still on top, which shows
    // that the fade began again.
    rig_.run(0.4);
    EXPECT_EQ(rig_.top(), levels_);
    EXPECT_EQ(rig_.audio.playingCount(), 1u);  // the music goes on during the fade
    rig_.run(0.2);
    // The level lies at the bottom, the help pop-up of its first frame over it.
    EXPECT_NE(dynamic_cast<GameState*>(&rig_.screens().at(0)), nullptr);
    EXPECT_TRUE(rig_.audio.playback(0).stopped);
    // Looks through the whole stack, since a level select left under the level would not show at
    // the top.
    for (std::size_t i = 0; i < rig_.screens().size(); ++i) {
        EXPECT_EQ(dynamic_cast<LevelsState*>(&rig_.screens().at(i)), nullptr);
    }
}

TEST_F(LevelsStateTest, SalirLeavesOnlyANewMenuAndTakesTheTextFieldAway) {
    ASSERT_EQ(rig_.textFields.live.size(), 1u);
    // The exit button's top-left corner is at (10, 480 - 38 - 10), that is (10, 432), so this
    // touch at (70, 452) falls inside it.
    rig_.tap(10 + 60, 480 - 38 - 10 + 20);
    ASSERT_NE(rig_.topAs<OptionsState>(), nullptr);
    // One screen on the stack means the menu replaced the level select and was not pushed over it.
    EXPECT_EQ(rig_.screens().size(), 1u);
    EXPECT_FALSE(rig_.engine().camera().fading());  // no fade on this way back
    EXPECT_TRUE(rig_.textFields.live.empty());
}

TEST_F(LevelsStateTest, TextFieldMutesTheGameWhileItHasTheFocus) {
    ASSERT_EQ(rig_.textFields.live.size(), 1u);
    FakeTextField& field = *rig_.textFields.live[0];
    EXPECT_FLOAT_EQ(field.frame().x, 200);
    EXPECT_FLOAT_EQ(field.frame().y, 400);
    EXPECT_FLOAT_EQ(field.frame().w, 400);
    EXPECT_FLOAT_EQ(field.frame().h, 50);
    EXPECT_EQ(field.fontSize(), 28);
    // A sum of 3 * 255 is possible only with each channel at its maximum, so the text is white.
    EXPECT_EQ(field.color().r + field.color().g + field.color().b, 3 * 255);
    EXPECT_EQ(field.maxLength(), 255);
    EXPECT_EQ(field.text(), "");

    // Muting follows the focus both ways; if the second change were missed, the game would stay
    // silent after typing.
    field.focus(true);
    EXPECT_TRUE(SoundManager::isMuted());
    field.focus(false);
    EXPECT_FALSE(SoundManager::isMuted());
}

TEST_F(LevelsStateTest, CharactersSpinFasterFadeInAndShrinkAway) {
    rig_.frame();
    const platform::SheetSprite* characters = levels_->characters();
    ASSERT_NE(characters, nullptr);
    EXPECT_FLOAT_EQ(characters->angle, -10);  // (8 + 0) / 0.8
    EXPECT_FLOAT_EQ(levels_->background()->angle, 2);
    rig_.frame();
    // The turn is (8 + spin) / 0.8 per frame, and spin grows by 0.005 after each one. The first
    // frame turns by 10, the second by 8.005 / 0.8, and spin then stands at 0.01.
    EXPECT_FLOAT_EQ(characters->angle, -10 - 8.005f / 0.8f);
    EXPECT_FLOAT_EQ(levels_->spin(), 0.01f);
    EXPECT_FLOAT_EQ(characters->x, (800 * 0.85f - 200) / 2);
    EXPECT_FLOAT_EQ(characters->y, (480 - 200) / 2.0f);
    rig_.run(1);
    EXPECT_FLOAT_EQ(characters->alpha, 1);
    // Brings the total to 155 frames, about 5.2 s, by which time the characters have been removed
    // and characters() returns null.
    rig_.run(4.1);
    EXPECT_EQ(levels_->characters(), nullptr);
}

TEST(LevelsStateLayout, CharactersAndButtonsBySizeOfScreen) {
    struct Case {
        int width;
        int height;
        float charactersX;
        float charactersY;
        float levelOneX;
        float finalScale;
    };
    // The characters' frame is 200 x 200; the device is no "iphone5".
    const std::vector<Case> cases = {
        {800, 480, (800 * 0.85f - 200) / 2, (480 - 200) / 2.0f, 400 - 150, 1},
        {1136, 640, (1136 * 2 * 0.85f - 400) / 2, (640 * 2 - 400) / 2.0f, 568 - 300, 1},
        {2048, 1536, (2048 * 1.65f - 600) / 2, (1536 * 1.95f - 600) / 2, 1024 - 450, 1.5f},
    };
    for (const Case& c : cases) {
        FrontendRig rig(c.width, c.height);
        LevelsState* levels = startLevels(rig);
        ASSERT_NE(levels, nullptr);
        // Four seconds is past the arrival and growth of the buttons but before the characters
        // disappear, so both pointers used below are valid.
        rig.run(4);
        EXPECT_FLOAT_EQ(levels->characters()->x, c.charactersX) << c.width;
        EXPECT_FLOAT_EQ(levels->characters()->y, c.charactersY) << c.width;
        EXPECT_FLOAT_EQ(levels->levelButton()->x, c.levelOneX) << c.width;
        EXPECT_FLOAT_EQ(levels->levelButton()->scale.x, c.finalScale) << c.width;
    }
}

}  // namespace
