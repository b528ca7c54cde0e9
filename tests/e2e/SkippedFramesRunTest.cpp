#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/GameProcess.h"
#include "tests/e2e/LevelRunScript.h"

namespace {

using e2e::GameProcess;

namespace fs = std::filesystem;

// A headless run draws only the frames with a screenshot. The level run is played twice, once so
// and once drawing every frame; the two must write the same screenshots, byte for byte, at frames
// spread over the splash, the menu, the level select and the level, so nothing the game does
// depends on the pictures it skipped.
class SkippedFramesRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        directory_ = fs::temp_directory_path() / ("ralvoria_skipped_frames_" + std::to_string(getpid()));
        fs::create_directories(directory_ / "skipped");
        fs::create_directories(directory_ / "every");
        for (int frame = 1; frame <= e2e::kLevelRunFrames; frame += 47) {
            frames_.push_back(frame);
        }
        frames_.insert(frames_.end(), {1059, 1250, 1438, 1490, 1506, e2e::kLevelRunFrames});
        skipped_ = GameProcess::run(arguments("skipped", {}));
        everyFrame_ = GameProcess::run(arguments("every", {"--draw-every-frame"}));
    }
    static void TearDownTestSuite() { fs::remove_all(directory_); }

    static std::vector<std::string> arguments(const std::string& folder, std::vector<std::string> extra) {
        std::vector<std::string> arguments{"--headless", "--fixed-step",
                                           "--seed",     "4",
                                           "--window",   "1136x640",
                                           "--frames",   std::to_string(e2e::kLevelRunFrames),
                                           "--touches",  e2e::kLevelRunTouchesFile};
        for (int frame : frames_) {
            arguments.push_back("--screenshot");
            arguments.push_back(std::to_string(frame) + ":" + shot(folder, frame).string());
        }
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    }

    static fs::path shot(const std::string& folder, int frame) {
        return directory_ / folder / ("frame_" + std::to_string(frame) + ".png");
    }

    static std::string bytes(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static inline fs::path directory_;
    static inline std::vector<int> frames_;
    static inline GameProcess skipped_;
    static inline GameProcess everyFrame_;
};

TEST_F(SkippedFramesRun, BothRunsEndCleanlyAndSayTheSame) {
    EXPECT_EQ(skipped_.exitCode, 0) << skipped_.output;
    EXPECT_EQ(everyFrame_.exitCode, 0) << everyFrame_.output;
    EXPECT_EQ(skipped_.output, everyFrame_.output);
}

TEST_F(SkippedFramesRun, EveryScreenshotIsTheSameWithAndWithoutTheSkippedFrames) {
    for (int frame : frames_) {
        std::string skipped = bytes(shot("skipped", frame));
        ASSERT_FALSE(skipped.empty()) << "no screenshot at frame " << frame << "\n" << skipped_.output;
        EXPECT_TRUE(skipped == bytes(shot("every", frame))) << "the pictures differ at frame " << frame;
    }
}

}  // namespace
