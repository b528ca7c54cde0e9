/*
 * Parses touch scripts from strings and checks the entries, their order by frame and the errors
 * raised for malformed lines. entries() shows the whole script, while takeFrame() hands out the
 * entries of one frame at a time, so the tests ask for frames in rising order.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/sdl/OptionError.h"
#include "platform/sdl/TouchScript.h"

namespace platform {
namespace {

TouchScript parse(const std::string& text) {
    std::istringstream lines(text);
    // The name is only a label for error messages here; the text comes from the stream and no such
    // file is opened.
    return TouchScript::parse(lines, "run.txt");
}

TEST(TouchScriptTest, ReadsTouchesSkippingBlanksAndComments) {
    TouchScript script = parse(
        "# a tap, then a drag with a second finger\n"
        "\n"
        "3 down 10 20\n"
        "   \t\n"
        "3 up 10.5 20.25\n"
        "5 down 100 200 1\n"
        "6 move 110 210 1\n"
        "  # indented comment\n"
        "7 up 120 220 1\n");
    const auto& entries = script.entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].frame, 3);
    EXPECT_EQ(entries[0].touch.phase, TouchEvent::Phase::Down);
    // The line names no finger, which means finger 0.
    EXPECT_EQ(entries[0].touch.finger, 0);
    EXPECT_FLOAT_EQ(entries[0].touch.x, 10.0f);
    EXPECT_FLOAT_EQ(entries[1].touch.x, 10.5f);
    EXPECT_FLOAT_EQ(entries[1].touch.y, 20.25f);
    EXPECT_EQ(entries[1].touch.phase, TouchEvent::Phase::Up);
    EXPECT_EQ(entries[3].touch.phase, TouchEvent::Phase::Move);
    EXPECT_EQ(entries[4].touch.finger, 1);
    for (const auto& entry : entries) {
        EXPECT_EQ(entry.kind, TouchScript::Kind::Touch);
    }
}

TEST(TouchScriptTest, FocusLinesTakeTheirPlaceAmongTheTouchesOfTheirFrame) {
    // The lines are out of frame order on purpose. Entries are grouped by frame but keep their
    // file order within it: frame 2 gives down, deactivate, activate, and frame 4 gives activate,
    // up.
    TouchScript script = parse("4 activate\n2 down 5 5\n2 deactivate\n  4   up 5 5  \n2 activate\n");
    auto second = script.takeFrame(2);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0].kind, TouchScript::Kind::Touch);
    EXPECT_EQ(second[1].kind, TouchScript::Kind::Deactivate);
    EXPECT_EQ(second[2].kind, TouchScript::Kind::Activate);
    auto fourth = script.takeFrame(4);
    ASSERT_EQ(fourth.size(), 2u);
    EXPECT_EQ(fourth[0].kind, TouchScript::Kind::Activate);
    EXPECT_EQ(fourth[1].kind, TouchScript::Kind::Touch);
    EXPECT_EQ(fourth[1].touch.phase, TouchEvent::Phase::Up);
}

TEST(TouchScriptTest, GivesEachFrameItsTouchesInFileOrder) {
    TouchScript script = parse("4 down 1 1\n2 down 5 5 1\n4 move 2 2\n2 up 5 5 1\n9 up 2 2\n");
    EXPECT_TRUE(script.takeFrame(1).empty());
    auto second = script.takeFrame(2);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].touch.phase, TouchEvent::Phase::Down);
    EXPECT_EQ(second[1].touch.phase, TouchEvent::Phase::Up);
    EXPECT_TRUE(script.takeFrame(3).empty());
    auto fourth = script.takeFrame(4);
    ASSERT_EQ(fourth.size(), 2u);
    EXPECT_EQ(fourth[0].touch.phase, TouchEvent::Phase::Down);
    EXPECT_EQ(fourth[1].touch.phase, TouchEvent::Phase::Move);
    // Frames skipped over lose nothing that belongs to a later frame.
    EXPECT_EQ(script.takeFrame(9).size(), 1u);
    EXPECT_TRUE(script.takeFrame(10).empty());
}

class TouchScriptMalformedTest : public testing::TestWithParam<const char*> {};

TEST_P(TouchScriptMalformedTest, NamesTheFileAndLine) {
    try {
        parse(std::string("1 down 0 0\n") + GetParam() + "\n");
        FAIL() << "accepted '" << GetParam() << "'";
    } catch (const OptionError& error) {
        std::string message = error.what();
        EXPECT_NE(message.find("run.txt:2"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam()), std::string::npos) << message;
    }
}

// Covers missing, extra and non-numeric fields, frames below 1, a negative or fractional finger,
// and words in the wrong case. 1e39 and -1001e38 are valid decimals but exceed the largest float,
// about 3.4e38, so they would turn infinite.
INSTANTIATE_TEST_SUITE_P(Cases, TouchScriptMalformedTest,
                         testing::Values("1 down 10", "1 tap 10 10", "0 down 10 10", "-2 down 10 10",
                                         "x down 10 10", "1 down ten 10", "1 down 10 nan", "1 down 10 inf",
                                         "1 down 1e39 10", "1 move 10 -1001e38", "1 down 10 10 -1",
                                         "1 down 10 10 1.5", "1 down 10 10 1 extra", "1 DOWN 10 10", "7",
                                         "1 deactivate 10 10", "1 activate 1", "0 deactivate", "x activate",
                                         "1 Activate", "1 pause"));

TEST(TouchScriptTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The literal is split because a hex escape takes every hex digit that follows: joined,
    // "\xBF3" would be read as one escape.
    TouchScript script = parse(
        "\xEF\xBB\xBF"
        "3 down 10 20\n");
    ASSERT_EQ(script.entries().size(), 1u);
    EXPECT_EQ(script.entries()[0].frame, 3);
}

TEST(TouchScriptTest, MissingFileIsAnOptionError) {
    EXPECT_THROW(TouchScript::load("/nonexistent/touches.txt"), OptionError);
}

}  // namespace
}  // namespace platform
