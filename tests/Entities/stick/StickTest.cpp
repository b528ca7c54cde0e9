/*
 * Follows the stick through its cycle: lying on the map, picked up, swung, broken when its strikes
 * run out, and back on the map at one of its places. Three objects show that state together: the
 * pick-up, the button, which holds the strikes left in STATUS, and the overlay drawn over the
 * player. Ownership itself lives in the inventory, which outlives a scene, so tests that build
 * several scenes must clear it between them. Sound counts also run on from scene to scene, so such
 * tests compare them with a count taken just before the tap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/RecordingRenderer.h"
#include "tests/Entities/player/PlayerStage.h"

namespace playertest {
namespace {

using resource::Resource;

class StickTest : public PlayerStage {
  protected:
    // How many times the frames since the renderer last forgot its calls drew the asset's picture;
    // fails when they drew nothing at all, or the picture is not loaded.
    int drawsOf(const resource::Asset& asset) {
        const platform::Texture* picture = texture(asset);
        // With a null picture the count below would match calls that have no texture, so this
        // failure has to be reported first.
        EXPECT_NE(picture, nullptr) << asset.packName;
        const auto calls = rig.renderer.callsOf(platform::RecordingRenderer::Call::Kind::Texture);
        EXPECT_FALSE(calls.empty()) << "nothing drawn";
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const auto& call) { return call.texture == picture; }));
    }
};

// Flips both flags rather than clearing them, so it must be called only while the stick is owned;
// called without it, the same two flips would hand the stick over.
void loseStick() {
    items::Inventory::getInstance().toggleState(items::Palo::KEY, items::Palo::FOUND);
    items::Inventory::getInstance().toggleState(items::Palo::KEY, items::Palo::MISSING);
}

TEST_F(StickTest, TouchingThePickUpOwnsTheStickAndArmsTheButtonWithThreeStrikes) {
    StickScene& stage = build();
    frames();
    EXPECT_FALSE(ownsStick());
    EXPECT_FLOAT_EQ(stage.button->alpha, 0);  // invisible while the stick lies on the map
    // Empties the record so that the count covers the next frame alone.
    rig.renderer.forget();
    frames();
    EXPECT_GT(drawsOf(resource::Resource_lv1::LEVEL1_PALO), 0) << "drawn where it lies";

    pickUpStick();
    EXPECT_TRUE(ownsStick());
    EXPECT_FALSE(stage.stick->exists);
    EXPECT_EQ(stage.button->STATUS, 3);
    EXPECT_TRUE(stage.button->enabled);
    EXPECT_FLOAT_EQ(stage.button->alpha, 1);
    EXPECT_EQ(plays(Resource::TOGGLE_ITEM), 1);

    // Gone from the map: neither drawn nor taken again.
    rig.renderer.forget();
    frames(5);
    EXPECT_EQ(drawsOf(resource::Resource_lv1::LEVEL1_PALO), 0);
    EXPECT_EQ(plays(Resource::TOGGLE_ITEM), 1);
}

TEST_F(StickTest, ATapAnywhereRightOfTheButtonsLeftEdgeWithinItsHeightStartsTheStance) {
    struct TapCase {
        const char* where;
        float x;
        float y;
        bool counts;
    };
    // The button lies at (670, 230), 100 x 100, on an 800 x 480 screen.
    const TapCase cases[] = {
        {"centre", 720, 280, true},
        {"between it and the right border", 790, 280, true},
        {"on its left edge", 670, 280, false},
        {"just left of it", 669, 280, false},
        {"on its top edge", 720, 230, false},
        {"just above it", 720, 229, false},
        {"on its bottom edge", 720, 330, false},
        {"just below it", 720, 331, false},
    };
    // The zone has no right bound: the button ends at 670 + 100 = 770, yet a tap at 790 counts.
    // The other edges are exclusive, so x must be above 670 and y strictly between 230 and 330.
    for (const TapCase& tapCase : cases) {
        SCOPED_TRACE(tapCase.where);
        StickScene& stage = build();
        int pressed = 0;
        stage.button->signal.add(
            [&](const std::string& message) { pressed += message == "palo_pressed" ? 1 : 0; });
        pickUpStick();
        // Taken after the pick-up and before the tap, so the difference is what this one tap
        // played.
        const int swingsBefore = plays(Resource::GOLPE_AIRE);
        tap(tapCase.x, tapCase.y);
        EXPECT_EQ(stage.player->HITTING, tapCase.counts);
        EXPECT_EQ(pressed, tapCase.counts ? 1 : 0);
        EXPECT_EQ(plays(Resource::GOLPE_AIRE) - swingsBefore, tapCase.counts ? 1 : 0);
        EXPECT_EQ(stage.button->STATUS, 3);  // a tap uses no strike
        rig.engine.screens().pop();
        // Popping the scene does not touch the inventory; without this the next case would start
        // with the stick already owned.
        loseStick();
    }
}

TEST_F(StickTest, ATapDoesNothingWithoutAStickStrikesAnEnabledButtonOrALivingPlayer) {
    struct RefusedCase {
        const char* why;
        std::function<void(StickScene&)> make;
    };
    const RefusedCase cases[] = {
        {"stick not owned", [](StickScene&) { loseStick(); }},
        {"no strikes left", [](StickScene& stage) { stage.button->STATUS = 0; }},
        {"button locked", [](StickScene& stage) { stage.button->enabled = false; }},
        {"player dead", [](StickScene& stage) { stage.player->living = false; }},
    };
    for (const RefusedCase& refused : cases) {
        SCOPED_TRACE(refused.why);
        StickScene& stage = build();
        // Walking down while taking the stick gives the overlay a direction. Without one a tap
        // swings nothing even when it is accepted, and the empty animation checked below would
        // prove nothing.
        steer("D");
        frames();
        pickUpStick();
        steer("C");
        frames();  // standing, so a swing would show
        refused.make(stage);
        const int swingsBefore = plays(Resource::GOLPE_AIRE);
        tap(buttonCentre().x, buttonCentre().y);
        EXPECT_FALSE(stage.player->HITTING);
        EXPECT_EQ(plays(Resource::GOLPE_AIRE), swingsBefore);
        EXPECT_EQ(stage.overlay->animation(), "");
        rig.engine.screens().pop();
        // The first case has already lost the stick, and a second flip would give it back to the
        // next case.
        if (ownsStick()) {
            loseStick();
        }
    }
}

TEST_F(StickTest, TheButtonsStrengthShowsTheStrikesLeft) {
    StickScene& stage = build();
    pickUpStick();
    const std::pair<int, float> strengths[] = {{3, 1.0f}, {2, 0.6f}, {1, 0.3f}};
    for (const auto& [strikes, shown] : strengths) {
        // The strikes are set by hand, and the frame that follows lets the button turn them into
        // its alpha.
        stage.button->STATUS = strikes;
        frames();
        EXPECT_FLOAT_EQ(stage.button->alpha, shown) << strikes << " strikes";
    }
}

TEST_F(StickTest, NoStrikesLeftBreaksTheStickInThatFrameAndItComesBackElsewhere) {
    // Both values must break the stick, so the button can't wait for a count of exactly zero.
    for (int spent : {0, -1}) {  // -1: two soldiers struck in the same frame with one strike left
        SCOPED_TRACE(spent);
        StickScene& stage = build(StickScene::Layout::returningTo({{12, 3}, {14, 7}}));
        pickUpStick();
        stage.button->STATUS = 1;
        // Gives the button a frame with one strike, which leaves its alpha at 0.3, the strength it
        // goes on showing after the break.
        frames();
        stage.player->HITTING = true;

        stage.button->STATUS = spent;
        frames();
        EXPECT_FALSE(ownsStick());
        EXPECT_FALSE(stage.button->enabled);
        EXPECT_TRUE(stage.stick->exists);
        // Either place is accepted, so the test does not depend on which one is picked.
        const bool firstPlace = stage.stick->x == 12 * 32 && stage.stick->y == 3 * 32;
        const bool secondPlace = stage.stick->x == 14 * 32 && stage.stick->y == 7 * 32;
        EXPECT_TRUE(firstPlace || secondPlace);
        // The player updated before the button in that frame: he leaves the stance in the next one.
        EXPECT_TRUE(stage.player->HITTING);
        frames();
        EXPECT_FALSE(stage.player->HITTING);
        EXPECT_FALSE(stage.player->hasPalo);
        EXPECT_EQ(stage.player->texture(), texture(Resource::PLAYER));

        // The button goes on showing its last strength for a second, then disappears.
        for (int frame = 0; frame < 50; ++frame) {
            frames();
            EXPECT_FLOAT_EQ(stage.button->alpha, 0.3f);
        }
        frames(15);
        EXPECT_FLOAT_EQ(stage.button->alpha, 0);
        // The pick-up blinks for two seconds, then stays shown.
        EXPECT_TRUE(stage.stick->hasEffects());
        // Counting the frame of the break, 1 + 1 + 50 + 15 = 67 frames have run and the blink is
        // still on; 70 more bring it to 137, past its end.
        frames(70);
        EXPECT_FALSE(stage.stick->hasEffects());
        EXPECT_FLOAT_EQ(stage.stick->alpha, 1);
        // No loseStick() is needed here: the break has already taken the stick out of the
        // inventory.
        rig.engine.screens().pop();
    }
}

TEST_F(StickTest, AStickComingBackUnderThePlayerIsTakenAgainAndStillShowsAfterItsNextReturn) {
    StickScene& stage = build(StickScene::Layout::returningTo({{5, 5}}));  // the player's own tile
    pickUpStick();
    stage.button->STATUS = 0;
    // This frame breaks the stick and puts it back on the player's tile; the next one finds him
    // touching it and takes it again, with three new strikes.
    frames();
    EXPECT_FALSE(ownsStick());
    frames();
    EXPECT_TRUE(ownsStick());
    EXPECT_FALSE(stage.stick->exists);
    EXPECT_EQ(stage.button->STATUS, 3);

    // This time it comes back elsewhere, and the player catches it in the middle of its blink, at a
    // frame where the blink has hidden it.
    stage.stick->positions = {{12, 3}};
    stage.button->STATUS = 0;
    frames(2);
    // The rest has a point only if the stick is hidden at the moment it is caught, so a change in
    // the blink's timing stops the test here.
    ASSERT_FLOAT_EQ(stage.stick->alpha, 0);
    pickUpStick();
    ASSERT_TRUE(ownsStick());

    stage.button->STATUS = 0;
    // Enough frames for the new blink to end. The alpha of 0 from the moment of the catch must not
    // be carried over to the stick that has come back.
    frames(130);
    EXPECT_TRUE(stage.stick->exists);
    EXPECT_FLOAT_EQ(stage.stick->alpha, 1);
}

TEST_F(StickTest, AStickTakenAgainWithinTheBreaksSecondLeavesTheButtonHiddenUntilItsBlinkEnds) {
    StickScene& stage = build(StickScene::Layout::returningTo({{12, 3}}));
    pickUpStick();
    stage.button->STATUS = 0;
    // Ten frames stay well inside the second that the button's break lasts.
    frames(10);
    pickUpStick();
    ASSERT_EQ(stage.button->STATUS, 3);
    for (int frame = 0; frame < 40; ++frame) {
        frames();
        // The button is armed with three strikes again, which would show at full strength, but the
        // break still under way keeps it hidden. The fifteen frames after this loop carry it past
        // that second.
        EXPECT_FLOAT_EQ(stage.button->alpha, 0);
    }
    frames(15);
    EXPECT_FLOAT_EQ(stage.button->alpha, 1);
}

TEST_F(StickTest, OverlayFollowsThePlayerJustOverHimAndIsBlankWithoutTheStick) {
    StickScene& stage = build();
    Bruno& player = *stage.player;
    Palo_bruno& overlay = *stage.overlay;
    rig.renderer.forget();
    frames();
    EXPECT_EQ(overlay.frame(), Palo_bruno::kBlankFrame);
    EXPECT_EQ(overlay.currentAnim, "");
    EXPECT_EQ(drawsOf(Resource::PALO_HIT), 0);

    pickUpStick();
    steer("R");
    // An unusual alpha, so that the overlay's 0.5 below can only have come from the player.
    player.alpha = 0.5f;
    rig.renderer.forget();
    frames();
    EXPECT_EQ(drawsOf(Resource::PALO_HIT), 1) << "the stick in his hand";
    EXPECT_FLOAT_EQ(overlay.x, player.x - 15);
    // 39.4 has no exact binary value, so a small tolerance replaces the exact comparison.
    EXPECT_NEAR(overlay.y, player.y - 39.4f, 0.001);
    EXPECT_EQ(overlay.z, player.z + 1);
    EXPECT_FLOAT_EQ(overlay.alpha, 0.5f);
}

TEST_F(StickTest, OverlayShowsThePoseOfEachHeldDirection) {
    struct PoseCase {
        const char* code;
        int frame;
        const char* swing;
        bool mirrored;
    };
    // Five poses serve eight directions: those with a right side reuse the left picture mirrored,
    // as "R" does with frame 6. The swing name is the one a later tap plays.
    const PoseCase cases[] = {
        {"L", 6, "left", false},       {"R", 6, "left", true},       {"U", 9, "up", false},
        {"D", 0, "down", false},       {"UL", 12, "up_left", false}, {"UR", 12, "up_left", true},
        {"DL", 3, "down_left", false}, {"DR", 3, "down_left", true},
    };
    StickScene& stage = build();
    pickUpStick();
    for (const PoseCase& pose : cases) {
        SCOPED_TRACE(pose.code);
        steer("L");  // a known mirroring before each vertical code
        frames();
        steer(pose.code);
        frames();
        EXPECT_EQ(stage.overlay->frame(), pose.frame);
        EXPECT_EQ(stage.overlay->currentAnim, pose.swing);
        EXPECT_EQ(stage.overlay->flipX, pose.mirrored);
    }
}

TEST_F(StickTest, ATapSwingsTheStickWhileThePlayerStandsAndAHeldDirectionStopsTheSwing) {
    StickScene& stage = build();
    Palo_bruno& overlay = *stage.overlay;
    pickUpStick();
    steer("L");
    frames();
    steer("C");
    frames();  // the first idle frame shows the standing pose and clears the flags
    ASSERT_EQ(overlay.frame(), 6);

    tap(buttonCentre().x, buttonCentre().y);
    EXPECT_TRUE(stage.player->HITTING);
    EXPECT_EQ(overlay.animation(), "left");
    std::vector<int> shown;
    for (int frame = 0; frame < 30; ++frame) {
        frames();
        shown.push_back(overlay.frame());
    }
    // Merges equal neighbours only, so 7, 7, 8, 8, 6 becomes 7, 8, 6. A swing that started over
    // would leave further entries and fail the comparison.
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{7, 8, 6}));

    tap(buttonCentre().x, buttonCentre().y);
    frames();
    EXPECT_EQ(overlay.animation(), "left");
    // The swing has just begun, so the blank animation and frame 0, the pose for down, show that
    // the held direction cut it short.
    steer("D");
    frames();
    EXPECT_EQ(overlay.animation(), "");
    EXPECT_EQ(overlay.frame(), 0);
}

TEST_F(StickTest, AStickTakenByAStandingPlayerWithNoDirectionLeavesTheOverlayBlankAndTapsSwingNothing) {
    StickScene& stage = build();
    steer("C");
    frames(2);
    pickUpStick();
    // With no direction held since the scene began, the overlay has no pose to take, although the
    // stick is now owned.
    frames();
    EXPECT_EQ(stage.overlay->frame(), Palo_bruno::kBlankFrame);
    tap(buttonCentre().x, buttonCentre().y);
    EXPECT_TRUE(stage.player->HITTING);  // the stance starts all the same
    EXPECT_EQ(stage.overlay->animation(), "");
    frames();
    EXPECT_EQ(stage.overlay->frame(), Palo_bruno::kBlankFrame);
}

TEST_F(StickTest, OverlayDirectionsChangeOnlyWhileTheStickIsOwned) {
    StickScene& stage = build();
    steer("D");
    frames();
    steer("DL");
    frames();
    pickUpStick();  // still walking down-left: the overlay takes only that frame's side
    steer("C");
    frames();
    EXPECT_EQ(stage.player->animation(), "bruno_stand_down_left");
    // A down-left walk with the stick in hand would have given frame 3 and "down_left"; the steps
    // taken before the pick-up left no such direction, so the side pose 6 remains while the player
    // himself stands down-left.
    EXPECT_EQ(stage.overlay->frame(), 6);
    EXPECT_EQ(stage.overlay->currentAnim, "left");
}

TEST_F(StickTest, TheButtonsPictureAndSizeFollowTheScaleFactor) {
    struct SizeCase {
        std::uint32_t scaleFactor;
        const resource::Asset* picture;
        float size;
    };
    const SizeCase cases[] = {
        {1, &Resource::PALO_BTN, 100}, {2, &Resource::PALO_BTN_X2, 200}, {3, &Resource::PALO_BTN_X2, 200}};
    for (const SizeCase& sized : cases) {
        SCOPED_TRACE(sized.scaleFactor);
        // Must come before the button is made, since its picture and size are checked straight
        // after construction, with no frame run. Factor 3 has no picture of its own and shares the
        // one of 200 pixels with factor 2.
        GlobalData::GetInstance()->setSCALE_FACTOR(sized.scaleFactor);
        Palo_btn button;
        EXPECT_EQ(button.texture(), texture(*sized.picture));
        EXPECT_FLOAT_EQ(button.width, sized.size);
        EXPECT_FLOAT_EQ(button.height, sized.size);
    }
}

}  // namespace
}  // namespace playertest
