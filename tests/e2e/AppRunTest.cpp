#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/GameProcess.h"

namespace {

using e2e::GameProcess;

// The width and height in a PNG's header, or zeros when the file is not a PNG.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()) || header[1] != 'P' ||
        header[2] != 'N') {
        return {0, 0};
    }
    auto word = [&](int at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

TEST(AppRun, HeadlessFixedStepRunEndsCleanlyAfterItsFrames) {
    GameProcess run = GameProcess::run({"--headless", "--fixed-step", "--frames", "180"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(AppRun, ScreenshotHasTheWindowsSize) {
    auto picture =
        std::filesystem::temp_directory_path() / ("ralvoria_app_" + std::to_string(getpid()) + ".png");
    GameProcess run = GameProcess::run({"--headless", "--fixed-step", "--seed", "3", "--window", "800x480",
                                        "--frames", "30", "--screenshot", "30:" + picture.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(pngSize(picture), (std::pair<std::uint32_t, std::uint32_t>{800, 480}));
    std::filesystem::remove(picture);
}

TEST(AppRun, MalformedOptionIsNamedAndExitsWithTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
    };
    const std::vector<Case> cases = {
        {{"--frames", "abc"}, "--frames"},
        {{"--window", "800"}, "--window"},
        {{"--seed"}, "--seed"},
        {{"--headless", "--bogus"}, "--bogus"},
        {{"--touches", "/nonexistent/ralvoria/touches.txt", "--headless", "--frames", "1"}, "touches"},
        {{"--touches", "/dev/zero", "--headless", "--frames", "1"}, "'/dev/zero' is not a regular file"},
        {{"--offline-scores", "/", "--headless", "--frames", "1"}, "'/' is not a regular file"},
    };
    for (const auto& c : cases) {
        GameProcess run = GameProcess::run(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.named << ": " << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    }
}

}  // namespace
