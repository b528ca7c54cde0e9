#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/ScreenStack.h"
#include "platform/text/GlyphText.h"
#include "src/GlobalData.h"
#include "src/States/pages/CreditosState.h"
#include "src/States/level/GameState.h"
#include "tests/States/results/RenderedGame.h"
#include "tests/States/results/ScreenSize.h"

namespace results_test {
namespace {

// The floor for large text.
constexpr double kLargeTextContrast = 3.0;
// The share of the ring's pixels that must reach it.
constexpr double kRingShare = 0.9;
// The ring: the pixels this far from the nearest glyph pixel (counted in steps along rows, columns
// or diagonals). The nearer ones are the glyphs' own smoothed edges.
constexpr int kRingWidth = 2;
// A pixel belongs to a glyph when the text changed it this much (channel sum) and it is this near
// the text's own colour in contrast.
constexpr int kChangedPixel = 48;
constexpr double kGlyphContrast = 1.5;

const Rgb kYellow{255, 255, 0};
const Rgb kWhite{255, 255, 255};

int difference(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The contrast of the text's colour with the ring of pixels just around its glyphs, kRingWidth from
// them, as the share kRingShare of them reaches it. The glyphs are found by comparing the picture
// with the text to the one without it.
double ringContrast(const Picture& shown, const Picture& bare, Area text, Rgb colour) {
    const Area area = shown.clipped({text.x - kRingWidth, text.y - kRingWidth, text.width + 2 * kRingWidth,
                                     text.height + 2 * kRingWidth});
    auto isGlyph = [&](int x, int y) {
        return difference(shown.at(x, y), bare.at(x, y)) > kChangedPixel &&
               contrastRatio(shown.at(x, y), colour) < kGlyphContrast;
    };
    std::vector<bool> glyph(static_cast<std::size_t>(area.width * area.height));
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            glyph[static_cast<std::size_t>(y * area.width + x)] = isGlyph(area.x + x, area.y + y);
        }
    }
    // Whether a glyph pixel lies within that many steps of the point.
    auto glyphWithin = [&](int x, int y, int steps) {
        for (int dy = -steps; dy <= steps; ++dy) {
            for (int dx = -steps; dx <= steps; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < area.width && ny < area.height &&
                    glyph[static_cast<std::size_t>(ny * area.width + nx)]) {
                    return true;
                }
            }
        }
        return false;
    };
    std::vector<double> contrasts;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (glyphWithin(x, y, kRingWidth) && !glyphWithin(x, y, kRingWidth - 1)) {
                contrasts.push_back(contrastRatio(shown.at(area.x + x, area.y + y), colour));
            }
        }
    }
    if (contrasts.empty()) {
        ADD_FAILURE() << "no glyph drawn in " << text.x << "," << text.y << " " << text.width << "x"
                      << text.height;
        return 0;
    }
    std::sort(contrasts.begin(), contrasts.end());
    return contrasts[static_cast<std::size_t>((1 - kRingShare) * static_cast<double>(contrasts.size()))];
}

// The texts fixed on the level's screen that are drawn in yellow: the Hud's enemy and coin counts.
std::vector<platform::GlyphText*> hudCounts(GameState& level) {
    std::vector<platform::GlyphText*> counts;
    level.members().forEachMember([&](platform::SceneObject& member) {
        auto* text = dynamic_cast<platform::GlyphText*>(&member);
        if (text != nullptr && text->scrollFactor.x == 0 && text->scrollFactor.y == 0 &&
            text->text().starts_with("@[255,255,0]")) {
            counts.push_back(text);
        }
    });
    return counts;
}

// The credits' two lines of thanks.
platform::GlyphText* thanksLines(platform::Screen& credits) {
    platform::GlyphText* found = nullptr;
    credits.members().forEachMember([&](platform::SceneObject& member) {
        auto* text = dynamic_cast<platform::GlyphText*>(&member);
        if (text != nullptr && text->text() == CreditosState::agradecimientos) {
            found = text;
        }
    });
    return found;
}

class OutlinedTextLegibility : public ::testing::TestWithParam<ScreenSize> {};

// The Hud's yellow counts stand on the moving town: an outline sets them off from any ground.
TEST_P(OutlinedTextLegibility, TheHudsCountsReadOnTheTown) {
    const ScreenSize size = GetParam();
    RenderedGame game(size.width, size.height);
    GameState& level = game.enterLevel();
    game.run(0.5);
    const std::vector<platform::GlyphText*> counts = hudCounts(level);
    ASSERT_EQ(counts.size(), 2u);
    const Picture shown = game.shoot("hud_counts");
    for (platform::GlyphText* count : counts) {
        count->visible = false;
    }
    const Picture bare = game.shoot("hud_counts_bare");
    for (const platform::GlyphText* count : counts) {
        SCOPED_TRACE(count->text());
        EXPECT_GE(ringContrast(shown, bare, drawnArea(*count), kYellow), kLargeTextContrast);
    }
}

// The small white thanks stand on the parchment of the menu background.
TEST_P(OutlinedTextLegibility, TheCreditsThanksReadOnTheParchment) {
    const ScreenSize size = GetParam();
    RenderedGame game(size.width, size.height);
    game.frame();  // the splash builds the fonts
    platform::Engine& engine = *GlobalData::GetInstance()->engine();
    platform::Screen& credits = engine.screens().replace(std::make_unique<CreditosState>());
    game.run(3);
    platform::GlyphText* thanks = thanksLines(credits);
    ASSERT_NE(thanks, nullptr);
    const Picture shown = game.shoot("credits_thanks");
    thanks->visible = false;
    const Picture bare = game.shoot("credits_thanks_bare");
    EXPECT_GE(ringContrast(shown, bare, drawnArea(*thanks), kWhite), kLargeTextContrast);
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, OutlinedTextLegibility,
                         ::testing::Values(ScreenSize{800, 480}, ScreenSize{1136, 640},
                                           ScreenSize{1920, 1080}, ScreenSize{2048, 1536}),
                         sizeName);

}  // namespace
}  // namespace results_test
