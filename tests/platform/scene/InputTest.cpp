/*
 * Feeds hand-made touch events and messages to Pointer, StageTouch and EventSignal and checks what
 * they report. Pointer tracks one finger as state to be polled, with press and release marks that
 * hold until endFrame, and uses the camera to convert positions. StageTouch passes each finger's
 * events on to listeners by kind, while EventSignal passes strings to its listeners. For both
 * listener lists the tests also pin down what happens when a list changes during a dispatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/EventSignal.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/StageTouch.h"
#include "platform/scene/ViewCamera.h"

namespace platform {
namespace {

using Phase = TouchEvent::Phase;

TEST(PointerTest, FollowsTheFirstTouchWithPressAndReleaseMarksForOneFrame) {
    ViewCamera camera(800, 480);
    Pointer pointer(camera);
    pointer.handle({Phase::Down, 3, 10, 20});
    pointer.handle({Phase::Down, 4, 500, 400});  // a second finger is not the pointer
    EXPECT_TRUE(pointer.down());
    EXPECT_TRUE(pointer.pressed());
    EXPECT_FLOAT_EQ(pointer.screenPosition().x, 10);
    // endFrame drops only the one-frame marks; the finger is still held, so down() stays true.
    pointer.endFrame();
    EXPECT_TRUE(pointer.down());
    EXPECT_FALSE(pointer.pressed());

    pointer.handle({Phase::Move, 4, 600, 400});
    pointer.handle({Phase::Move, 3, 30, 40});
    EXPECT_FLOAT_EQ(pointer.screenPosition().x, 30);
    // Moves and lifts of finger 4 must leave the pointer alone, because finger 3 holds it until
    // its own Up event.
    pointer.handle({Phase::Up, 4, 600, 400});
    EXPECT_TRUE(pointer.down());
    pointer.handle({Phase::Up, 3, 31, 41});
    EXPECT_FALSE(pointer.down());
    EXPECT_TRUE(pointer.released());
    pointer.endFrame();
    EXPECT_FALSE(pointer.released());
}

TEST(PointerTest, AQuickTapBetweenFramesIsBothPressedAndReleased) {
    ViewCamera camera(800, 480);
    Pointer pointer(camera);
    pointer.handle({Phase::Down, 0, 10, 10});
    pointer.handle({Phase::Up, 0, 10, 10});
    // Both marks survive until the end of the frame although down() is already false, so code that
    // polls only once per frame still notices the tap.
    EXPECT_TRUE(pointer.pressed());
    EXPECT_TRUE(pointer.released());
    EXPECT_FALSE(pointer.down());
}

TEST(PointerTest, ForgottenTouchesBringNoReleaseAndFreeThePointerForTheNextFinger) {
    ViewCamera camera(800, 480);
    Pointer pointer(camera);
    pointer.handle({Phase::Down, 0, 10, 10});
    pointer.forgetTouches();
    // The lift of a forgotten finger arrives late and must not look like a release. The next
    // finger, with another id, can then take the pointer.
    pointer.handle({Phase::Up, 0, 10, 10});
    EXPECT_FALSE(pointer.released());
    pointer.handle({Phase::Down, 1, 50, 50});
    EXPECT_TRUE(pointer.down());
}

TEST(PointerTest, PositionsInTheViewAndInTheWorld) {
    ViewCamera camera(800, 480);
    camera.setZoom(2);
    camera.setScroll({100, 200});
    Pointer pointer(camera);
    pointer.handle({Phase::Down, 0, 300, 100});
    // The view position only undoes the zoom: (300, 100) / 2 = (150, 50). The world position adds
    // the scroll of (100, 200) and gives (250, 250).
    EXPECT_FLOAT_EQ(pointer.viewPosition().x, 150);
    EXPECT_FLOAT_EQ(pointer.viewPosition().y, 50);
    EXPECT_FLOAT_EQ(pointer.worldPosition().x, 250);
    EXPECT_FLOAT_EQ(pointer.worldPosition().y, 250);
}

TEST(StageTouchTest, ReportsEveryTouchAsAPointAndATapAfterEachEnd) {
    StageTouch stage;
    std::vector<std::string> heard;
    // Builds a listener that writes its label and the finger number, so finger 1 ending is heard
    // as "end1". The label is captured by value because the returned lambda outlives this call.
    auto record = [&](const char* what) {
        return [&heard, what](const TouchEvent& t) {
            heard.push_back(std::string(what) + std::to_string(t.finger));
        };
    };
    stage.on(StageTouch::Kind::Begin, record("begin"));
    stage.on(StageTouch::Kind::Move, record("move"));
    stage.on(StageTouch::Kind::End, record("end"));
    stage.on(StageTouch::Kind::Tap, record("tap"));
    stage.handle({Phase::Down, 0, 1, 1});
    stage.handle({Phase::Down, 1, 2, 2});
    stage.handle({Phase::Move, 1, 3, 3});
    stage.handle({Phase::Up, 1, 3, 3});
    stage.handle({Phase::Up, 0, 1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"begin0", "begin1", "move1", "end1", "tap1", "end0", "tap0"}));
}

TEST(StageTouchTest, ForgottenTouchesEndWithoutATap) {
    StageTouch stage;
    int taps = 0;
    stage.on(StageTouch::Kind::Tap, [&](const TouchEvent&) { ++taps; });
    stage.handle({Phase::Down, 0, 1, 1});
    stage.forgetTouches();
    // Without the forgetting, this Up event would count as a tap.
    stage.handle({Phase::Up, 0, 1, 1});
    EXPECT_EQ(taps, 0);
}

TEST(StageTouchTest, ListenersMayRemoveThemselvesAndOthersDuringADispatch) {
    StageTouch stage;
    std::vector<int> heard;
    // Declared before the first listener so that its lambda can capture it; the id is filled in
    // below, before any event is handled.
    StageTouch::Id second = 0;
    StageTouch::Id first = stage.on(StageTouch::Kind::Begin, [&](const TouchEvent&) {
        heard.push_back(1);
        stage.remove(second);
        stage.on(StageTouch::Kind::Begin, [&](const TouchEvent&) { heard.push_back(3); });
    });
    second = stage.on(StageTouch::Kind::Begin, [&](const TouchEvent&) { heard.push_back(2); });
    stage.handle({Phase::Down, 0, 1, 1});
    // The second listener was removed before its turn and stays silent, and the one added
    // meanwhile is not called for the touch already being handled. It hears the next touch, which
    // adds the 3.
    EXPECT_EQ(heard, std::vector<int>{1});
    stage.remove(first);
    stage.handle({Phase::Down, 1, 1, 1});
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
    EXPECT_EQ(stage.listenerCount(), 1u);
}

TEST(EventSignalTest, ListenersRunAtOnceInTheOrderAdded) {
    EventSignal signal;
    std::vector<std::string> heard;
    signal.add([&](const std::string& m) { heard.push_back("first " + m); });
    EventSignal::Id late = 0;
    signal.add([&](const std::string& m) {
        heard.push_back("second " + m);
        // The id doubles as a flag: once it is no longer 0, later dispatches add no further
        // listener. The new one is silent during the dispatch that added it and runs last in the
        // next.
        if (late == 0) late = signal.add([&](const std::string& n) { heard.push_back("late " + n); });
    });
    signal.dispatch("golpeado");
    EXPECT_EQ(heard, (std::vector<std::string>{"first golpeado", "second golpeado"}));
    heard.clear();
    signal.dispatch("palo_pressed");
    EXPECT_EQ(heard,
              (std::vector<std::string>{"first palo_pressed", "second palo_pressed", "late palo_pressed"}));
    signal.remove(late);
    EXPECT_EQ(signal.size(), 2u);
    signal.removeAll();
    // Dispatching with no listeners left must simply do nothing.
    signal.dispatch("x");
    EXPECT_EQ(signal.size(), 0u);
}

}  // namespace
}  // namespace platform
