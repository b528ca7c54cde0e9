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
    EXPECT_EQ(options.seed, 18446744073709551615ull);
    EXPECT_TRUE(options.fixedStep);
    EXPECT_EQ(options.frames, 180);
    EXPECT_EQ(options.touchesFile, "run.txt");
    EXPECT_EQ(options.offlineScoresFile, "board.txt");
    ASSERT_EQ(options.screenshots.size(), 2u);
    EXPECT_EQ(options.screenshots[0].frame, 3);
    EXPECT_EQ(options.screenshots[0].path, "a.png");
    EXPECT_EQ(options.screenshots[1].frame, 120);
    EXPECT_EQ(options.screenshots[1].path, "shots/b.png");
}

TEST(AppOptionsTest, FramesMayBeZeroAndScreenshotPathsKeepColons) {
    AppOptions options = AppOptions::parse(Arguments{"--frames", "0", "--screenshot", "1:C:/x.png"});
    EXPECT_EQ(options.frames, 0);
    EXPECT_EQ(options.screenshots.at(0).path, "C:/x.png");
}

struct Malformed {
    Arguments arguments;
    std::string named;  // what the message must mention
};

class AppOptionsMalformedTest : public testing::TestWithParam<Malformed> {};

TEST_P(AppOptionsMalformedTest, ThrowsNamingTheOption) {
    try {
        AppOptions::parse(GetParam().arguments);
        FAIL() << "accepted a malformed option";
    } catch (const OptionError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().named), std::string::npos) << error.what();
    }
}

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
        Malformed{{"--offline-scores"}, "--offline-scores"}));

}  // namespace
}  // namespace platform
