#include <SDL_image.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ScriptedGameRun.h"

namespace e2e {
namespace {

struct WindowSize {
    int width;
    int height;
};

void PrintTo(const WindowSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

// The message box stands alone on the black clear colour: a picture of 420 x 140 whose plaque,
// inside a clear margin, lights 414 x 134 pixels.
constexpr int kLitWidth = 414;
constexpr int kLitHeight = 134;

bool isLit(Rgb colour) {
    return !isNearBlack(colour);
}

// The first and last column (or row) of the picture holding a lit pixel; {-1, -1} when none does.
struct Extent {
    int first = -1;
    int last = -1;
};

Extent litColumns(const Screenshot& shot) {
    Extent extent;
    for (int x = 0; x < shot.width(); ++x) {
        if (shot.share({x, 0, 1, shot.height()}, isLit) > 0) {
            extent.first = extent.first < 0 ? x : extent.first;
            extent.last = x;
        }
    }
    return extent;
}

Extent litRows(const Screenshot& shot) {
    Extent extent;
    for (int y = 0; y < shot.height(); ++y) {
        if (shot.share({0, y, shot.width(), 1}, isLit) > 0) {
            extent.first = extent.first < 0 ? y : extent.first;
            extent.last = y;
        }
    }
    return extent;
}

class MessagePopupRunTest : public ::testing::TestWithParam<WindowSize> {
  protected:
    void SetUp() override { ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG); }
    void TearDown() override { IMG_Quit(); }
};

// A trip to the background over the splash screen: on return the message waits for a touch, its
// box whole and centred on the window, whatever the window's size.
TEST_P(MessagePopupRunTest, TheBoxIsCentredOnTheWindow) {
    const WindowSize& size = GetParam();
    ScriptedGameRun run("popup", size.width, size.height);
    run.deactivate(30);
    run.activate(35);
    run.screenshot(65, "popup");
    ASSERT_EQ(run.run(66), 0) << run.output();

    Screenshot shot = run.shot("popup");
    ASSERT_TRUE(shot.valid());
    const Extent columns = litColumns(shot);
    const Extent rows = litRows(shot);
    ASSERT_GE(columns.first, 0) << "no box on the screen";
    EXPECT_GT(columns.first, 0) << "the box touches or crosses the left edge";
    EXPECT_LT(columns.last, size.width - 1) << "the box touches or crosses the right edge";
    EXPECT_GT(rows.first, 0);
    EXPECT_LT(rows.last, size.height - 1);
    EXPECT_NEAR(columns.last - columns.first + 1, kLitWidth, 2);
    EXPECT_NEAR(rows.last - rows.first + 1, kLitHeight, 2);
    EXPECT_NEAR((columns.first + columns.last + 1) / 2.0, size.width / 2.0, 2);
    EXPECT_NEAR((rows.first + rows.last + 1) / 2.0, size.height / 2.0, 2);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, MessagePopupRunTest,
                         ::testing::Values(WindowSize{480, 320}, WindowSize{1136, 640},
                                           WindowSize{2048, 1536}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace e2e
