#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/scene/SheetSprite.h"
#include "platform/text/GlyphText.h"
#include "src/States/results/GameOverState.h"
#include "tests/States/results/RenderedGame.h"

namespace results_test {
namespace {

// The floor for large text: the counts are 28 pixels high and more.
constexpr double kLargeTextContrast = 3.0;
// The share of the ground's pixels that must reach it: a stray pixel of an outline may not.
constexpr double kGroundShare = 0.95;
// Two colours differ when their channels differ by more than this in sum.
constexpr int kChangedPixel = 48;

Area around(Area area, int margin) {
    return {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
}

Area joined(Area a, Area b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

int difference(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The colour the digits are drawn in: the mean of their fully covered pixels, those that change the
// most between the picture with the text and the one without it.
Rgb digitColour(const Picture& shown, const Picture& bare, Area area) {
    area = shown.clipped(area);
    int most = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            most = std::max(most, difference(shown.at(x, y), bare.at(x, y)));
        }
    }
    long r = 0, g = 0, b = 0, count = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const int changed = difference(shown.at(x, y), bare.at(x, y));
            if (changed > kChangedPixel && changed * 10 >= most * 9) {
                const Rgb colour = shown.at(x, y);
                r += colour.r;
                g += colour.g;
                b += colour.b;
                ++count;
            }
        }
    }
    if (count == 0) {
        ADD_FAILURE() << "no digit drawn in " << area.x << "," << area.y << " " << area.width << "x"
                      << area.height;
        return {};
    }
    return {static_cast<std::uint8_t>(r / count), static_cast<std::uint8_t>(g / count),
            static_cast<std::uint8_t>(b / count)};
}

// The contrast against the colour that the share of the ground's pixels reaches, the ground being
// the picture without the counts and marks over the area.
double groundContrast(const Picture& bare, Area area, Rgb colour) {
    area = bare.clipped(area);
    std::vector<double> contrasts;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            contrasts.push_back(contrastRatio(bare.at(x, y), colour));
        }
    }
    if (contrasts.empty()) {
        ADD_FAILURE() << "the area lies off the screen";
        return 0;
    }
    std::sort(contrasts.begin(), contrasts.end());
    return contrasts[static_cast<std::size_t>((1 - kGroundShare) * static_cast<double>(contrasts.size()))];
}

struct ScreenSize {
    int width;
    int height;
    std::string systemName = "Linux 6.1 x86_64";
    std::string label;
};

void PrintTo(const ScreenSize& size, std::ostream* out) {
    *out << size.label;
}

struct Counts {
    std::uint32_t coins;
    std::uint32_t captured;
    bool won;
};

class ResultsLegibility : public ::testing::TestWithParam<ScreenSize> {};

// The counts stand right of the score panel and the boss marks below them, where the background
// picture lies; whatever the screen, the digits read on the ground around them, and the marks stand
// on the same ground. Each ratio is the one that 95 % of the ground's pixels reach.
TEST_P(ResultsLegibility, TheCountsAndTheBossMarksStandOnADarkGround) {
    const ScreenSize& size = GetParam();
    for (const Counts& counts : {Counts{0, 0, false}, Counts{15, 15, true}, Counts{98765, 15, false}}) {
        SCOPED_TRACE("coins " + std::to_string(counts.coins));
        RenderedGame game(size.width, size.height, size.systemName);
        game.enterLevel();
        GameOverState& results = game.showResults(counts.coins, counts.captured, counts.won);
        const std::string name = size.label + "_results_" + std::to_string(counts.coins);
        const Picture shown = game.shoot(name);
        platform::SceneObject* counted[] = {results.scoreText, results.enemiesText, results.silueta1,
                                            results.silueta2, results.silueta3};
        for (platform::SceneObject* object : counted) {
            object->visible = false;
        }
        const Picture bare = game.shoot(name + "_bare");

        const Area marks = joined(joined(drawnArea(*results.silueta1), drawnArea(*results.silueta2)),
                                  drawnArea(*results.silueta3));
        for (const platform::GlyphText* count : {results.scoreText, results.enemiesText}) {
            SCOPED_TRACE(count == results.scoreText ? "coins" : "captured");
            const Area digits = drawnArea(*count);
            const Rgb colour = digitColour(shown, bare, digits);
            const double onGround =
                groundContrast(bare, around(digits, std::max(4, digits.height / 4)), colour);
            EXPECT_GE(onGround, kLargeTextContrast) << "the digits' ground";
            const double underMarks = groundContrast(bare, around(marks, 4), colour);
            EXPECT_GE(underMarks, kLargeTextContrast) << "the marks' ground";
        }
    }
}

// Under CTest each size runs in a process of its own, which the iPhone 5 needs: the game reads the
// device's record once a run.
INSTANTIATE_TEST_SUITE_P(ScreenSizes, ResultsLegibility,
                         ::testing::Values(ScreenSize{800, 480, "Linux 6.1 x86_64", "800x480"},
                                           ScreenSize{1136, 640, "Linux 6.1 x86_64", "1136x640"},
                                           ScreenSize{1136, 640, "iPhone OS iPhone5,2", "1136x640_iphone5"},
                                           ScreenSize{1920, 1080, "Linux 6.1 x86_64", "1920x1080"},
                                           ScreenSize{2048, 1536, "Linux 6.1 x86_64", "2048x1536"}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace results_test
