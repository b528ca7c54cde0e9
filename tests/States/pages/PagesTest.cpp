/*
 * Checks the ranking, story, credits and book pages by driving each through a ScreenRig: open the
 * page, run frames or send touches, then compare positions, opacity, shared items, opened links
 * and the screen stack. Small helpers turn laid-out glyphs and UTF-8 strings into the same UTF-32
 * form, so that text can be compared character by character. Positions are in screen pixels and
 * depend on the rig's size and scale factor, so a layout change means new numbers here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/BuildSettings.h"
#include "platform/scene/SheetSprite.h"
#include "platform/testing/RecordingRenderer.h"
#include "platform/text/GlyphText.h"
#include "src/GlobalData.h"
#include "src/States/pages/ClasificacionState.h"
#include "src/States/pages/CreditosState.h"
#include "src/States/pages/EllibroState.h"
#include "src/States/pages/HistoriaState.h"
#include "src/States/menus/OptionsState.h"
#include "src/States/pages/OutlinedText.h"
#include "src/World.h"
#include "tests/States/pages/ScreenRig.h"

namespace {

using pages_test::ScreenRig;
using Phase = platform::TouchEvent::Phase;

// Expects well-formed UTF-8. The lead byte gives the length and its low bits start the code point;
// each following byte adds six bits. For C3 B3 the length is 2, C3 & 1F leaves 3, and 3 << 6 | 33
// gives F3, the letter o with an acute accent.
std::u32string utf32(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t codepoint = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(codepoint);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Reads the glyphs actually laid out rather than the source string, so a character the font lacks
// would show up as a difference. Colour markup and line breaks don't appear in the result.
std::u32string drawn(const platform::GlyphText& text) {
    std::u32string out;
    for (const auto& glyph : text.layout()) {
        out.push_back(glyph.codepoint);
    }
    return out;
}

// A glyph without a colour of its own counts as no match. Alpha isn't compared.
bool isColour(const std::optional<platform::Color>& colour, int r, int g, int b) {
    return colour && colour->r == r && colour->g == g && colour->b == b;
}

// Holds a factory rather than a screen, since the page must be created after the rig has set up
// the fonts and global state it relies on.
struct MenuPageCase {
    const char* name;
    std::function<std::unique_ptr<platform::Screen>()> make;
};

// GoogleTest finds this by argument type and prints the case's name in failure messages.
void PrintTo(const MenuPageCase& c, std::ostream* out) {
    *out << c.name;
}

class MenuPage : public ::testing::TestWithParam<MenuPageCase> {};

TEST_P(MenuPage, SharesTheProductAndLeavesForTheMenuAtOnce) {
    ScreenRig rig(1136, 640, 2);
    rig.engine.screens().push(GetParam().make());
    rig.run(0.3);

    rig.tap(1136 - 57, 45);
    // Asserted, not just expected, because the next line indexes the first share.
    ASSERT_EQ(rig.share.shared.size(), 1u);
    EXPECT_EQ(rig.share.shared[0].title, "Ralvoria");

    // The exit button at SCALE_FACTOR 2: 133 by 38 at (20, 640 - 38 - 20).
    rig.tap(86, 600);
    // A depth of one shows that the menu took the page's place instead of being stacked on it.
    EXPECT_EQ(rig.depth(), 1u);
    EXPECT_NE(dynamic_cast<OptionsState*>(rig.top()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, MenuPage,
    ::testing::Values(MenuPageCase{"Ranking", [] { return std::make_unique<ClasificacionState>(); }},
                      MenuPageCase{"Story", [] { return std::make_unique<HistoriaState>(); }},
                      MenuPageCase{"Credits", [] { return std::make_unique<CreditosState>(); }},
                      MenuPageCase{"Book", [] { return std::make_unique<EllibroState>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Credits, EachLineShowsItsRoleInAmberAndItsPeopleInWhiteEveryCharacterDrawn) {
    ScreenRig rig(800, 480, 1);
    auto& credits = rig.open<CreditosState>();

    for (std::size_t i = 0; i < CreditosState::kLines; ++i) {
        const platform::GlyphText& line = *credits.lines()[i];
        // The role ends in a colon and two spaces, all amber, so role.size() - 1 is the last amber
        // glyph and role.size() the first white one. Indexing by character works because the line
        // has one glyph for each.
        std::u32string role = utf32(CreditosState::desarrollo[i] + ":  ");
        EXPECT_EQ(drawn(line), role + utf32(CreditosState::desarrollador[i])) << i;
        EXPECT_EQ(line.lineCount(), 1) << i;
        // Stops here on an empty layout, since front() and back() below need at least one glyph.
        ASSERT_FALSE(line.layout().empty());
        EXPECT_TRUE(isColour(line.layout().front().color, 255, 185, 0)) << i;
        EXPECT_TRUE(isColour(line.layout()[role.size() - 1].color, 255, 185, 0)) << i;
        EXPECT_TRUE(isColour(line.layout()[role.size()].color, 255, 255, 255)) << i;
        EXPECT_TRUE(isColour(line.layout().back().color, 255, 255, 255)) << i;
    }
    EXPECT_EQ(CreditosState::desarrollador[2], CreditosState::desarrollador[0]);
}

TEST(Credits, LinesDropInOneAfterTheOtherAndTheThanksRiseFromTheBottom) {
    ScreenRig rig(800, 480, 1);
    auto& credits = rig.open<CreditosState>();
    const platform::GlyphText* heading = nullptr;
    const platform::GlyphText* thanks = nullptr;
    // Any text member that isn't the heading is taken as the thanks, the last one winning. The
    // comparison of its glyphs below confirms that the right one was found.
    credits.members().forEachMember([&](platform::SceneObject& member) {
        if (auto* text = dynamic_cast<platform::GlyphText*>(&member)) {
            (text->text() == CreditosState::kThanksHeading ? heading : thanks) = text;
        }
    });
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(thanks, nullptr);
    std::u32string thanksText = utf32(CreditosState::agradecimientos);
    // The break produces no glyph, so it's removed before comparing; the line count checks it
    // separately.
    std::erase(thanksText, U'\n');
    EXPECT_EQ(drawn(*thanks), thanksText);
    EXPECT_EQ(thanks->lineCount(), 2);

    // After 36 frames the sixth line is still waiting, invisible, at its start, and the heading
    // sits just below the 480-pixel screen.
    rig.run(1.2);
    EXPECT_FLOAT_EQ(credits.lines()[5]->alpha, 0);
    EXPECT_FLOAT_EQ(credits.lines()[5]->y, 1);
    EXPECT_FLOAT_EQ(heading->y, 480);

    // At 2.5 s in total everything has arrived: the lines stand 26 pixels apart, from 160 for the
    // first to 290 for the sixth.
    rig.run(1.3);
    for (std::size_t i = 0; i < CreditosState::kLines; ++i) {
        EXPECT_FLOAT_EQ(credits.lines()[i]->x, -200) << i;
        EXPECT_FLOAT_EQ(credits.lines()[i]->y, 160 + 26 * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(credits.lines()[i]->alpha, 1) << i;
    }
    EXPECT_FLOAT_EQ(heading->y, 480 - 160 + 10);
    EXPECT_FLOAT_EQ(thanks->y, 480 - 160 + 40);
}

TEST(OutlinedText, DrawsEachGlyphOverItsDarkOutline) {
    ScreenRig rig(800, 480, 1);
    OutlinedText text(100, 50, World::MAIN_FONT32.get(), "@[255,185,0]A", 0,
                      platform::GlyphText::Align::Left);
    // Drops what setup recorded, so only this one draw is counted.
    rig.renderer.forget();
    text.draw(rig.renderer, rig.engine.camera());

    auto calls = rig.renderer.callsOf(platform::RecordingRenderer::Call::Kind::Texture);
    // One letter makes eight outline copies and then the letter itself, which must come last to
    // lie on top.
    ASSERT_EQ(calls.size(), 9u);
    const platform::Rect& letter = calls.back().target;
    EXPECT_FLOAT_EQ(letter.x, 100);
    EXPECT_FLOAT_EQ(letter.y, 50);
    EXPECT_EQ(calls.back().style.tint.g, 185);
    float spreadX = 0;
    float spreadY = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(calls[i].style.tint.r, OutlinedText::kOutlineColour.r);
        EXPECT_EQ(calls[i].style.tint.g, OutlinedText::kOutlineColour.g);
        spreadX = std::max(spreadX, std::abs(calls[i].target.x - letter.x));
        spreadY = std::max(spreadY, std::abs(calls[i].target.y - letter.y));
    }
    // A sixteenth of the 32-pixel font.
    EXPECT_FLOAT_EQ(spreadX, 2);
    EXPECT_FLOAT_EQ(spreadY, 2);
}

// The centre is where the logo is pressed. At 800 by 480 it covers 461 to 606.5 across, so the
// middle is 533.75.
struct LogoCase {
    int width;
    int height;
    std::uint32_t scaleFactor;
    float centreX;
    float centreY;
};

void PrintTo(const LogoCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height;
}

class BookLogo : public ::testing::TestWithParam<LogoCase> {};

// The press lands while the logo is still fully transparent. Holding it for 30 frames and
// comparing the whole list shows that it opens the link exactly once.
TEST_P(BookLogo, APressOpensTheStoreLinkOnceFromTheFirstFrame) {
    const LogoCase& c = GetParam();
    ScreenRig rig(c.width, c.height, c.scaleFactor);
    auto& book = rig.open<EllibroState>();
    EXPECT_FLOAT_EQ(book.tienda().alpha, 0);

    rig.touch(Phase::Down, c.centreX, c.centreY);
    rig.run(1);
    rig.touch(Phase::Up, c.centreX, c.centreY);
    EXPECT_EQ(rig.links.opened, std::vector<std::string>{platform::BuildSettings::bookStoreUrl()});
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, BookLogo,
                         ::testing::Values(LogoCase{800, 480, 1, 533.75f, 390.1f},
                                           LogoCase{1024, 768, 2, 644.25f, 626.5f},
                                           // Under the book as on the larger screens: its lower
                                           // 25 pixels run past the bottom edge.
                                           LogoCase{1136, 640, 2, 700.25f, 626.5f},
                                           LogoCase{2048, 1536, 3, 1128.7f, 773.2f}));

TEST(BookPage, OnlyThePressItselfOverTheScaledLogoCounts) {
    ScreenRig rig(800, 480, 1);
    rig.open<EllibroState>();
    // The logo covers x 461 to 606.5 and y 367 to 413.2 at a third of its size.
    rig.touch(Phase::Down, 300, 390);
    // Sliding onto the logo and lifting there doesn't count, because the press began outside it.
    rig.touch(Phase::Move, 533, 390);
    rig.touch(Phase::Up, 533, 390);
    // This tap is 3.5 pixels right of the scaled logo and the next 2.8 below it. Both would fall
    // within the picture at its full 485 by 154 size, so they'd open the link if the scale were
    // ignored.
    rig.tap(610, 390);
    rig.tap(533, 416);
    EXPECT_TRUE(rig.links.opened.empty());
}

TEST(BookPage, TheBookSlidesDownIntoPlaceBeforeTheLogoFadesIn) {
    ScreenRig rig(800, 480, 1);
    auto& book = rig.open<EllibroState>();
    // The book waits hidden, 100 pixels above its place, for the first 1.9 s. By 4.4 s it has
    // settled while the logo is still partly faded, and a second later the logo is opaque.
    rig.run(1.9);
    EXPECT_FLOAT_EQ(book.libro().alpha, 0);
    EXPECT_FLOAT_EQ(book.libro().y, 25);
    rig.run(2.5);
    EXPECT_FLOAT_EQ(book.libro().alpha, 1);
    EXPECT_FLOAT_EQ(book.libro().y, 125);
    EXPECT_GT(book.tienda().alpha, 0);
    EXPECT_LT(book.tienda().alpha, 1);
    rig.run(1);
    EXPECT_FLOAT_EQ(book.tienda().alpha, 1);
}

}  // namespace
