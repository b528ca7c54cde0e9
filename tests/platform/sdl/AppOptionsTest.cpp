/*
 * Hands argument lists to AppOptions::parse and checks the options it returns or the text of the
 * OptionError it throws. Accepted lists come first, then the stop at a help option, the escaping
 * in messages and a parameterised suite of malformed lists, each paired with text its message must
 * contain. The files named in the lists are not created here; their paths are compared as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/AppOptions.h"

namespace platform {
namespace {

using Arguments = std::vector<std::string>;

TEST(AppOptionsTest, DefaultsWithoutArguments) {
    AppOptions options = AppOptions::parse(Arguments{});
    EXPECT_EQ(options.windowWidth, 1136);
    EXPECT_EQ(options.windowHeight, 640);
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.drawEveryFrame);
    EXPECT_FALSE(options.fixedStep);
    EXPECT_FALSE(options.seed);
    EXPECT_FALSE(options.frames);
    // Read as a bool here and compared with text in the next test, so a file that was not given is
    // a state of its own, not some default path.
    EXPECT_FALSE(options.touchesFile);
    EXPECT_FALSE(options.offlineScoresFile);
    EXPECT_TRUE(options.screenshots.empty());
}

TEST(AppOptionsTest, ReadsEveryOption) {
    AppOptions options = AppOptions::parse(
        Arguments{"--window", "800x480", "--headless", "--seed", "18446744073709551615", "--fixed-step",
                  "--frames", "180", "--touches", "run.txt", "--screenshot", "3:a.png", "--screenshot",
                  "120:shots/b.png", "--offline-scores", "board.txt", "--draw-every-frame"});
    EXPECT_EQ(options.windowWidth, 800);
    EXPECT_EQ(options.windowHeight, 480);
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.drawEveryFrame);
    // The largest 64-bit unsigned value, 2^64 - 1: a seed read through a signed or narrower type
    // would fail here.
    EXPECT_EQ(options.seed, 18446744073709551615ull);
    EXPECT_TRUE(options.fixedStep);
    EXPECT_EQ(options.frames, 180);
    EXPECT_EQ(options.touchesFile, "run.txt");
    EXPECT_EQ(options.offlineScoresFile, "board.txt");
    // Stops the test on a wrong count, as the lines below index the list. A repeated --screenshot
    // adds to it, in the order given.
    ASSERT_EQ(options.screenshots.size(), 2u);
    EXPECT_EQ(options.screenshots[0].frame, 3);
    EXPECT_EQ(options.screenshots[0].path, "a.png");
    EXPECT_EQ(options.screenshots[1].frame, 120);
    EXPECT_EQ(options.screenshots[1].path, "shots/b.png");
}

TEST(AppOptionsTest, FramesMayBeZeroAndScreenshotPathsKeepColons) {
    EXPECT_EQ(AppOptions::parse(Arguments{"--frames", "0"}).frames, 0);
    AppOptions options = AppOptions::parse(Arguments{"--frames", "1", "--screenshot", "1:C:/x.png"});
    // Only the first colon parts the frame from the path, so 1:C:/x.png is frame 1 and C:/x.png.
    EXPECT_EQ(options.screenshots.at(0).path, "C:/x.png");
}

// A screenshot may ask for the last frame of the run, or any frame of a run without an end.
TEST(AppOptionsTest, ScreenshotsLieWithinTheFrames) {
    // Frame 30 of 30 is accepted, so the bound includes the last frame. Without --frames there is
    // no bound, and 90000 passes.
    for (const Arguments& arguments :
         {Arguments{"--frames", "30", "--screenshot", "30:a.png", "--screenshot", "1:b.png"},
          Arguments{"--screenshot", "90000:a.png"}}) {
        EXPECT_NO_THROW(AppOptions::parse(arguments)) << arguments.at(1);
    }
}

TEST(AppOptionsTest, HelpStopsTheReadingWhereverItStands) {
    // The last two lists would be refused without their help option: --bogus is unknown, and frame
    // 9 lies beyond a run of 1. Help therefore ends the reading and also skips the check of
    // screenshots against the frames.
    for (const Arguments& arguments :
         {Arguments{"--help"}, Arguments{"-h"}, Arguments{"--headless", "-h", "--bogus"},
          Arguments{"--frames", "1", "--help", "--screenshot", "9:a.png"}}) {
        EXPECT_TRUE(AppOptions::parse(arguments).helpAsked) << arguments.back();
    }
    EXPECT_FALSE(AppOptions::parse(Arguments{"--headless"}).helpAsked);
    EXPECT_NE(std::string(AppOptions::usage()).find("--help"), std::string::npos);
}

// What a message echoes of an argument shows its control bytes escaped.
TEST(AppOptionsTest, MessagesShowControlBytesEscaped) {
    // The control bytes reach the message by three routes: an unknown option, a malformed value,
    // and a well-formed screenshot that lies beyond the last frame.
    for (const Arguments& arguments :
         {Arguments{"--bogus\x1b]0;owned\x07"}, Arguments{"--window", "1x\x1b[2J"},
          Arguments{"--frames", "1", "--screenshot", "2:\x1b[2J.png"}}) {
        try {
            AppOptions::parse(arguments);
            // FAIL records the failure and returns from the test, so the lists after an accepted
            // one are not tried.
            FAIL() << "accepted " << arguments.back();
        } catch (const OptionError& error) {
            std::string message = error.what();
            EXPECT_EQ(message.find('\x1b'), std::string::npos) << message;
            // Looks for the four characters \x1b as text, while the line before rules out the raw
            // byte.
            EXPECT_NE(message.find("\\x1b"), std::string::npos) << message;
        }
    }
}

struct Malformed {
    Arguments arguments;
    std::string named;  // what the message must mention
};

// Holds no state; it only carries the parameter to the test.
class AppOptionsMalformedTest : public testing::TestWithParam<Malformed> {};

// Catches OptionError alone, so a refusal by any other exception, such as one from a number
// conversion, fails the test.
TEST_P(AppOptionsMalformedTest, ThrowsNamingTheOption) {
    try {
        AppOptions::parse(GetParam().arguments);
        FAIL() << "accepted a malformed option";
    } catch (const OptionError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().named), std::string::npos) << error.what();
    }
}

// The expected text is often the bad value itself, and the option's name where the value is
// missing or empty. The list with 61:late.png gives --frames 60 after its screenshots, so the
// bound can only be checked once all arguments are read. With --frames 0 even frame 1 is too late.
// The value 99999999999 is all digits but does not fit 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppOptionsMalformedTest,
    testing::Values(
        Malformed{{"--fullscreen"}, "--fullscreen"}, Malformed{{"extra.txt"}, "extra.txt"},
        Malformed{{"--window"}, "--window"}, Malformed{{"--window", "1136"}, "1136"},
        Malformed{{"--window", "0x640"}, "0x640"}, Malformed{{"--window", "1136x-640"}, "1136x-640"},
        Malformed{{"--window", "1136x640px"}, "1136x640px"},
        Malformed{{"--window", "99999x640"}, "99999x640"}, Malformed{{"--seed", "-1"}, "--seed"},
        Malformed{{"--seed", "12abc"}, "12abc"}, Malformed{{"--frames", "-3"}, "--frames"},
        Malformed{{"--frames", "ten"}, "ten"}, Malformed{{"--frames", "99999999999"}, "99999999999"},
        Malformed{{"--touches", ""}, "--touches"}, Malformed{{"--screenshot", "shot.png"}, "shot.png"},
        Malformed{{"--screenshot", "0:shot.png"}, "0:shot.png"},
        Malformed{{"--screenshot", "x:shot.png"}, "x:shot.png"}, Malformed{{"--screenshot", "5:"}, "5:"},
        Malformed{{"--headless", "--frames"}, "--frames"},
        Malformed{{"--offline-scores", ""}, "--offline-scores"},
        Malformed{{"--offline-scores"}, "--offline-scores"},
        Malformed{{"--frames", "3", "--screenshot", "4:late.png"}, "4:late.png"},
        Malformed{{"--screenshot", "1:a.png", "--screenshot", "61:late.png", "--frames", "60"},
                  "--frames 60"},
        Malformed{{"--frames", "0", "--screenshot", "1:a.png"}, "1:a.png"}));

}  // namespace
}  // namespace platform
