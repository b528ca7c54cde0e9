/*
 * Drives a ViewCamera by hand, one update call per simulated frame, and compares its scroll, zoom,
 * conversions and fade with worked-out numbers. Following only shows in the scroll after an
 * update, so the follow tests set zoom, bounds and target first and then step. Fades advance
 * through the same update call; their alpha is read from the camera or from the single fill that
 * drawFade records in a RecordingRenderer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/ViewCamera.h"
#include "platform/testing/RecordingRenderer.h"

namespace platform {
namespace {

TEST(ViewCameraTest, FollowKeepsTheTargetCentredInsideTheBoundsAtTheZoom) {
    struct Case {
        const char* name;
        Point target;
        int zoom;
        Point scroll;
    };
    // An 800 x 480 screen over a 2048 x 2048 level; the target is a 20 x 2 hitbox.
    const Case cases[] = {
        {"middle", {1000, 1000}, 1, {610, 761}},
        {"top-left corner", {10, 10}, 1, {0, 0}},
        {"bottom-right corner", {2040, 2040}, 1, {1248, 1568}},
        {"middle at zoom 2", {1000, 1000}, 2, {810, 881}},
        {"corner at zoom 2", {2040, 2040}, 2, {1648, 1808}},
    };
    for (const Case& c : cases) {
        ViewCamera camera(800, 480);
        SceneObject player(c.target.x, c.target.y, 20, 2);
        camera.setZoom(c.zoom);
        camera.setBounds(Rect{0, 0, 2048, 2048});
        camera.follow(&player);
        // The view covers the screen size divided by the zoom. The middle case has the hitbox
        // centre at (1010, 1001); minus half of 800 x 480 this gives (610, 761), and at zoom 2
        // minus half of 400 x 240 it gives (810, 881). At the far corner the limit is the level
        // size minus the view: 2048 - 800 = 1248.
        camera.update(0.016);
        EXPECT_FLOAT_EQ(camera.scroll().x, c.scroll.x) << c.name;
        EXPECT_FLOAT_EQ(camera.scroll().y, c.scroll.y) << c.name;
    }
}

TEST(ViewCameraTest, BoundsSmallerThanTheViewPinItToTheirCorner) {
    ViewCamera camera(800, 480);
    SceneObject target(300, 200, 10, 10);
    // Here the level size minus the view is negative (400 - 800 = -400), so the lower edge of the
    // bounds has to win over the upper one, or the scroll would end at -400.
    camera.setBounds(Rect{0, 0, 400, 300});
    camera.follow(&target);
    camera.update(0);
    EXPECT_FLOAT_EQ(camera.scroll().x, 0);
    EXPECT_FLOAT_EQ(camera.scroll().y, 0);
}

TEST(ViewCameraTest, ResetStopsFollowingAndZoomIsAtLeastOne) {
    ViewCamera camera(800, 480);
    SceneObject target(1000, 1000);
    camera.follow(&target);
    camera.update(0);
    camera.reset();
    // Moving the target after the reset shows that the camera has let go of it; a camera still
    // following would scroll towards 1500.
    target.x = 1500;
    camera.update(0);
    EXPECT_FLOAT_EQ(camera.scroll().x, 0);
    EXPECT_EQ(camera.target(), nullptr);
    camera.setZoom(0);
    EXPECT_EQ(camera.zoom(), 1);
}

TEST(ViewCameraTest, ScreenAndWorldPositionsConvertThroughZoomScrollAndScrollFactor) {
    ViewCamera camera(800, 480);
    camera.setZoom(2);
    camera.setScroll({100, 50});
    // World is screen / zoom + scroll * scroll factor: 200 / 2 + 100 = 200 and 100 / 2 + 50 = 100.
    // With factor 0 the scroll drops out and x is 100.
    Point world = camera.screenToWorld({200, 100});
    EXPECT_FLOAT_EQ(world.x, 200);
    EXPECT_FLOAT_EQ(world.y, 100);
    Point fixed = camera.screenToWorld({200, 100}, {0, 0});
    EXPECT_FLOAT_EQ(fixed.x, 100);
    Point back = camera.worldToScreen(world);
    EXPECT_FLOAT_EQ(back.x, 200);
    EXPECT_FLOAT_EQ(back.y, 100);
}

TEST(ViewCameraTest, FadeOutCallsBackOnceOpaqueAndStaysUntilFadeIn) {
    ViewCamera camera(800, 480);
    int opaque = 0;
    camera.fadeOut(0.5, {0, 0, 0, 255}, [&] { ++opaque; });
    camera.update(0.25);
    EXPECT_FLOAT_EQ(camera.fadeAlpha(), 0.5f);
    EXPECT_EQ(opaque, 0);
    camera.update(0.25);
    EXPECT_EQ(opaque, 1);
    // Further updates on a finished fade-out must neither lower the alpha nor run the callback
    // again.
    camera.update(1.0);
    EXPECT_FLOAT_EQ(camera.fadeAlpha(), 1.0f);
    EXPECT_EQ(opaque, 1);

    bool clear = false;
    camera.fadeIn(1.0, [&] { clear = true; });
    camera.update(0.75);
    EXPECT_FLOAT_EQ(camera.fadeAlpha(), 0.25f);
    camera.update(0.25);
    EXPECT_TRUE(clear);
    EXPECT_FALSE(camera.fading());
    RecordingRenderer renderer;
    camera.drawFade(renderer);
    EXPECT_TRUE(renderer.calls().empty());
}

TEST(ViewCameraTest, ANewFadeReplacesTheRunningOneAndDropsItsCallback) {
    ViewCamera camera(800, 480);
    std::vector<int> opened;
    camera.fadeOut(1.0, {0, 0, 0, 255}, [&] { opened.push_back(1); });
    camera.update(0.5);
    camera.fadeOut(1.0, {0, 0, 0, 255}, [&] { opened.push_back(2); });
    // By now 1.25 s have passed since the first fade began, yet nothing has fired: the second fade
    // counts from zero.
    camera.update(0.75);
    EXPECT_TRUE(opened.empty());  // a new full second
    camera.update(0.25);
    EXPECT_EQ(opened, std::vector<int>{2});
}

TEST(ViewCameraTest, ACallbackThatReplacesTheScreenMayStartTheFadeIn) {
    ViewCamera camera(800, 480);
    camera.fadeOut(0.5, {10, 20, 30, 255}, [&] { camera.fadeIn(1.0); });
    camera.update(0.5);
    // The fade-in started inside the callback begins fully opaque and takes none of the update
    // that started it. Half of its second later the alpha is 0.5, about 128 of 255.
    EXPECT_FLOAT_EQ(camera.fadeAlpha(), 1.0f);
    camera.update(0.5);
    RecordingRenderer renderer;
    camera.drawFade(renderer);
    ASSERT_EQ(renderer.calls().size(), 1u);
    EXPECT_EQ(renderer.calls()[0].color.g, 20);  // the fade-in uncovers from the fade's colour
    EXPECT_NEAR(renderer.calls()[0].color.a, 128, 1);
    EXPECT_FLOAT_EQ(renderer.calls()[0].target.w, 800);
}

}  // namespace
}  // namespace platform
