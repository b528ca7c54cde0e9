#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "platform/text/WordWrap.h"

namespace platform {

void PrintTo(const WordWrap::Line& line, std::ostream* out) {
    *out << "[" << line.begin << ", " << line.end << ") " << line.width << " wide";
}

namespace {

using Line = WordWrap::Line;

// Every character 10 wide, but for the given narrow ones (as a thin "i" or a mark that takes no room).
std::vector<WordWrap::Piece> pieces(const std::u32string& text, const std::u32string& narrow = U"",
                                    float narrowAdvance = 0) {
    std::vector<WordWrap::Piece> result;
    for (char32_t c : text) {
        const bool isNarrow = narrow.find(c) != std::u32string::npos;
        result.push_back({c, c == U'\n' ? 0 : isNarrow ? narrowAdvance : 10});
    }
    return result;
}

// A text of 10-wide characters, its wrap width and the lines it must give.
struct Case {
    std::u32string text;
    float wrap;
    std::vector<Line> lines;
};

void expectLines(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(WordWrap::lines(pieces(c.text), c.wrap), c.lines)
            << std::string(c.text.begin(), c.text.end()) << " at " << c.wrap;
    }
}

TEST(WordWrap, BreaksBetweenWordsAtTheWidthAndAtEveryNewline) {
    expectLines({
        {U"one two three", 0, {{0, 13, 130}}},              // no width: one line
        {U"one two three", 75, {{0, 7, 70}, {8, 13, 50}}},  // the space at the wrap belongs to neither line
        {U"one two three", 45, {{0, 3, 30}, {4, 7, 30}, {8, 12, 40}, {12, 13, 10}}},
        {U"abc", 30, {{0, 3, 30}}},                // exactly as wide as the width still fits
        {U"ab cd", 20, {{0, 2, 20}, {3, 5, 20}}},  // a space past the width breaks there
        {U"ab\ncd", 0, {{0, 2, 20}, {3, 5, 20}}},
        {U"ab\ncd ef", 50, {{0, 2, 20}, {3, 8, 50}}},  // a new line starts the width again
        {U"a\n\nb", 0, {{0, 1, 10}, {2, 2, 0}, {3, 4, 10}}},
        {U"ab\n", 0, {{0, 2, 20}, {3, 3, 0}}},  // a closing newline leaves an empty last line
        {U"", 40, {{0, 0, 0}}},
    });
}

TEST(WordWrap, AWordLongerThanTheWidthBreaksBetweenItsCharacters) {
    expectLines({
        {U"abcdefgh", 35, {{0, 3, 30}, {3, 6, 30}, {6, 8, 20}}},
        {U"a bcdefg", 35, {{0, 1, 10}, {2, 5, 30}, {5, 8, 30}}},  // first to a line of its own
        {U"abc", 5, {{0, 1, 10}, {1, 2, 10}, {2, 3, 10}}},        // each line takes at least one character
    });
}

TEST(WordWrap, EachCharacterTakesItsOwnRoomAndOneWithoutRoomNeverForcesABreak) {
    // "|" stands for anything laid out without width: it rides along on the line it falls in.
    EXPECT_EQ(WordWrap::lines(pieces(U"ab|||c d", U"|"), 30), (std::vector<Line>{{0, 6, 30}, {7, 8, 10}}));
    EXPECT_EQ(WordWrap::lines(pieces(U"iiiiii ab", U"i", 5), 40),
              (std::vector<Line>{{0, 6, 30}, {7, 9, 20}}));
}

}  // namespace
}  // namespace platform
