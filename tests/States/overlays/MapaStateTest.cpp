/*
 * Opens the town map over a running level and sends raw touches to check how it closes, where it
 * starts, and how it glides under a finger. The map listens on the stage itself, so the tests
 * count listeners and try touches that began before it opened or that belong to a pop-up above it.
 * Closing happens within the touch, while gliding needs frames. The drag tests therefore step time
 * by hand, and their expected positions are sums of fixed shares per frame.
 */
#include <gtest/gtest.h>

#include "platform/scene/SheetSprite.h"
#include "platform/scene/StageTouch.h"
#include "platform/video/TextureCache.h"
#include "platform/scene/ViewCamera.h"
#include "src/Entities/player/Bruno.h"
#include "src/States/overlays/MapaState.h"
#include "src/States/PopupState.h"
#include "src/items/Mapa.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"
#include "tests/States/overlays/OverlayStage.h"

namespace {

using overlays_test::OverlayStage;
using overlays_test::Phase;

constexpr double kStep = 0.1;  // two steps make the 0.2 s a finger's move keeps the map gliding

TEST(TownMap, OpeningLocksTheHudAndTheCloseAreaUnlocksItAndLeaves) {
    OverlayStage stage;
    // Taken before the map opens, so the checks cover the difference: three listeners added on
    // opening, and exactly the old count once it has closed.
    const std::size_t listeners = stage.rig.engine.stageTouch().listenerCount();
    MapaState& map = stage.open<MapaState>();
    EXPECT_TRUE(stage.hudEnabled(false));
    EXPECT_EQ(stage.rig.engine.stageTouch().listenerCount(), listeners + 3);
    EXPECT_EQ(stage.rig.engine.frameRate(), 60) << "the map keeps the level's frame rate";
    EXPECT_TRUE(map.drawWhenCovered) << "the level stays drawn beneath";

    // The press alone, with no frame run before the checks, shows that closing waits for neither
    // the release nor an update. The point 670, 95 is the area's outermost corner.
    stage.rig.touch(Phase::Down, 800 - 130, 95);
    EXPECT_EQ(map.back, nullptr) << "the picture goes at once";
    EXPECT_EQ(stage.rig.top(), &stage.level);
    EXPECT_TRUE(stage.hudEnabled(true));
    EXPECT_EQ(stage.rig.engine.stageTouch().listenerCount(), listeners);
    stage.rig.touch(Phase::Up, 800 - 130, 95);
    stage.rig.frame();

    stage.tapAt(800 - 10, 10);
    EXPECT_EQ(stage.rig.top(), &stage.level) << "a closed map takes no touches";
}

TEST(TownMap, OnlyATouchBeginningInTheTopRightCornerClosesIt) {
    struct Case {
        float x;
        float y;
        bool closes;
    };
    // The area spans 130 pixels left of the screen's right edge and 96 down from its top; the lower
    // part of the close button lies outside it.
    const Case cases[] = {
        {800 - 130, 95, true},  {799, 0, true},         {800 - 131, 50, false},
        {800 - 130, 96, false}, {800 - 70, 100, false},
    };
    // At 800 wide the area begins at x = 670 and its last row is y = 95, so 669 and 96 are the
    // first values outside. The point 730, 100 is on the close button but below the area.
    for (const Case& c : cases) {
        OverlayStage stage;
        MapaState& map = stage.open<MapaState>();
        stage.tapAt(c.x, c.y);
        EXPECT_EQ(stage.onTop<MapaState>(), !c.closes) << c.x << ", " << c.y;
        if (!c.closes) {
            EXPECT_FLOAT_EQ(map.currPos.x, c.x) << "taken as the start of a drag";
            EXPECT_FLOAT_EQ(map.currPos.y, c.y);
        }
    }
}

TEST(TownMap, StartsWithThePlayersQuarterOfTheTownInView) {
    struct Case {
        float playerX;
        float playerY;
        bool rightHalf;
        bool lowerHalf;
    };
    // A player exactly on the middle line counts as left or top.
    const Case cases[] = {
        {1500, 300, true, false},
        {1024, 1024, false, false},
        {300, 1500, false, true},
        {1025, 1025, true, true},
    };
    for (const Case& c : cases) {
        OverlayStage stage;
        stage.rig.data->PLAYER()->x = c.playerX;
        stage.rig.data->PLAYER()->y = c.playerY;
        MapaState& map = stage.open<MapaState>();
        const platform::SheetSprite& picture = *map.back;
        // With a width of 0 the expected offset would be 0 in either half and prove nothing. A
        // picture 1000 wide would start at -(500 * 1.6) = -800 for a player in the right half.
        ASSERT_GT(picture.width, 0);
        EXPECT_FLOAT_EQ(picture.scale.x, 1.6f);
        EXPECT_FLOAT_EQ(picture.scale.y, 1.6f);
        EXPECT_FLOAT_EQ(picture.x, c.rightHalf ? -(picture.width / 2) * 1.6f : 0) << c.playerX;
        EXPECT_FLOAT_EQ(picture.y, c.lowerHalf ? -(picture.height / 2) * 1.6f : 0) << c.playerY;
    }
}

TEST(TownMap, ShowsThePictureOfTheScreensSizeFixedOnTheScreen) {
    struct Case {
        overlays_test::LevelRig::Size size;
        const resource::Asset* picture;
    };
    const Case cases[] = {
        {{800, 480, 1}, &resource::Resource_lv1::MAPA_X1},
        {{1280, 720, 2}, &resource::Resource_lv1::MAPA_X2},
        {{1920, 1080, 3}, &resource::Resource_lv1::MAPA_X3},
    };
    for (const Case& c : cases) {
        OverlayStage stage(c.size);
        MapaState& map = stage.open<MapaState>();
        EXPECT_EQ(map.back->texture(), stage.rig.engine.textures().get(c.picture->packName))
            << c.picture->constant;
        // The level's camera keeps its zoom and scroll under the map, so the picture has to opt
        // out of both to stay put on the screen.
        EXPECT_FALSE(map.back->zoomed);
        EXPECT_FLOAT_EQ(map.back->scrollFactor.x, 0);
        EXPECT_EQ(stage.rig.engine.camera().zoom(), c.size.scaleFactor) << "the level's zoom stays";
        EXPECT_FLOAT_EQ(map.close_btn->x, static_cast<float>(c.size.width - 100));
        EXPECT_FLOAT_EQ(map.close_btn->y, 60);
    }
}

TEST(TownMap, GlidesTowardTheFingerForAFifthOfASecondAfterEachMove) {
    OverlayStage stage;
    MapaState& map = stage.open<MapaState>();
    const float startX = map.back->x;
    const float startY = map.back->y;
    stage.rig.touch(Phase::Down, 400, 200);
    stage.rig.touch(Phase::Move, 500, 260);

    // The finger is 100 right of and 60 below the touch-down point, so each frame adds 6 and 3.6.
    // The second step reaches 0.2 s and ends the glide, which is why the four frames together add
    // up to only two shares, 12 across.
    stage.rig.frame(kStep);
    EXPECT_FLOAT_EQ(map.back->x, startX + 100 * 0.06f) << "a fixed share of the distance per frame";
    EXPECT_FLOAT_EQ(map.back->y, startY + 60 * 0.06f);
    stage.rig.frames(3, kStep);
    EXPECT_FLOAT_EQ(map.back->x, startX + 2 * 100 * 0.06f) << "the move's timer ended the glide";
    EXPECT_FALSE(map.dragging);

    // The distance is taken from the touch-down at 400, 200, not from the last move: -100 * 0.06 =
    // -6, so the offset goes from 12 to 6. Measured from 500 it would drop by 12.
    stage.rig.touch(Phase::Move, 300, 150);
    stage.rig.frame(kStep);
    EXPECT_FLOAT_EQ(map.back->x, startX + 2 * 6.0f - 100 * 0.06f) << "a new move glides the other way";
    EXPECT_FLOAT_EQ(map.back->y, startY + 2 * 3.6f - 50 * 0.06f);

    stage.rig.touch(Phase::Up, 300, 150);
    EXPECT_FALSE(map.dragging);
    EXPECT_FLOAT_EQ(map.mousePos.x, 0);
    EXPECT_FLOAT_EQ(map.currPos.x, 300);
}

TEST(TownMap, ADragAlongTheTouchDownLineDoesNotMoveIt) {
    OverlayStage stage;
    MapaState& map = stage.open<MapaState>();
    const platform::Point start{map.back->x, map.back->y};
    // Both distances must differ from 0 for the map to move. The first move is 0 across and 100
    // down, the second 150 left and 0 down, so neither shifts it on either axis.
    stage.rig.touch(Phase::Down, 400, 200);
    stage.rig.touch(Phase::Move, 400, 300);
    stage.rig.frame(kStep);
    stage.rig.touch(Phase::Move, 250, 200);
    stage.rig.frame(kStep);
    EXPECT_FLOAT_EQ(map.back->x, start.x);
    EXPECT_FLOAT_EQ(map.back->y, start.y);
}

TEST(TownMap, ATouchHeldFromBeforeTheMapOpenedIsMeasuredFromTheCorner) {
    OverlayStage stage;
    stage.rig.touch(Phase::Down, 300, 300);
    MapaState& map = stage.open<MapaState>();
    const platform::Point start{map.back->x, map.back->y};
    // The map did not see the press, so its start point is still 0, 0 and the first frame shifts
    // it by 350 * 0.06 = 21 and 320 * 0.06 = 19.2. Counted from the real press it would be 3 and
    // 1.2.
    stage.rig.touch(Phase::Move, 350, 320);
    stage.rig.frame(kStep);
    EXPECT_FLOAT_EQ(map.back->x, start.x + 350 * 0.06f);
    EXPECT_FLOAT_EQ(map.back->y, start.y + 320 * 0.06f);
}

TEST(TownMap, UnderAMessagePopUpTheCornerClosesOnlyThePopUp) {
    OverlayStage stage;
    MapaState& map = stage.open<MapaState>();
    stage.rig.engine.screens().push(std::make_unique<PopupState>());

    // This point would close the map if the map received it; with the pop-up on top, the touch is
    // spent there. It must be released before the same tap can close the map.
    stage.rig.touch(Phase::Down, 800 - 20, 20);
    stage.rig.frame();
    EXPECT_TRUE(stage.onTop<MapaState>());
    EXPECT_NE(map.back, nullptr);
    EXPECT_TRUE(stage.hudEnabled(true)) << "the pop-up unlocks whatever lies beneath";
    stage.rig.touch(Phase::Up, 800 - 20, 20);
    stage.rig.frame();

    stage.tapAt(800 - 20, 20);
    EXPECT_EQ(stage.rig.top(), &stage.level);
}

TEST(TownMap, TheMapButtonOpensItOnceTheMapIsFound) {
    OverlayStage stage;
    overlays_test::own<items::Mapa>();
    // Enabled by hand, since a newly owned map alone is not relied on to switch the button on
    // here.
    World::MAPA->enabled = true;
    stage.rig.frame();
    stage.tapAt(World::MAPA->x + 50, World::MAPA->y + 50);
    EXPECT_TRUE(stage.onTop<MapaState>());
    EXPECT_EQ(stage.rig.engine.screens().size(), 2u) << "opened once";
    EXPECT_EQ(stage.plays(resource::Resource::TING_FX), 1);
    EXPECT_TRUE(stage.hudEnabled(false));
}

}  // namespace
