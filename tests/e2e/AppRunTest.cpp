/*
 * Runs the built game as a child process through GameProcess and judges it from outside, by its
 * exit status, its printed text and the screenshots it leaves. The statuses expected are 0 for a
 * completed run or the help, 1 for a run cut short before its screenshot, and 2 for arguments it
 * refuses.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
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
    // A missing file or one shorter than 24 bytes fails the read and gives zeros too.
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()) || header[1] != 'P' ||
        header[2] != 'N') {
        return {0, 0};
    }
    // PNG stores its numbers with the highest byte first: 00 00 03 20 is 3 * 256 + 32 = 800. Each
    // byte is widened before the shift, as a shift by 24 could overflow a signed int.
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
    // The process id in the name keeps test processes running side by side from writing the same
    // picture.
    auto picture =
        std::filesystem::temp_directory_path() / ("ralvoria_app_" + std::to_string(getpid()) + ".png");
    // Frame 30 of 30 is the last one that can be asked for; the malformed cases below show 11 of
    // 10 being refused.
    GameProcess run = GameProcess::run({"--headless", "--fixed-step", "--seed", "3", "--window", "800x480",
                                        "--frames", "30", "--screenshot", "30:" + picture.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(pngSize(picture), (std::pair<std::uint32_t, std::uint32_t>{800, 480}));
    std::filesystem::remove(picture);
}

TEST(AppRun, HelpPrintsTheUsageAndExitsWithZero) {
    GameProcess run = GameProcess::run({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("--touches FILE"), std::string::npos) << run.output;
}

// A run in real time ended by a signal before its screenshot's frame says so and fails.
TEST(AppRun, ASignalBeforeAScreenshotsFrameEndsTheRunWithOneAndAMessage) {
    auto picture =
        std::filesystem::temp_directory_path() / ("ralvoria_unreached_" + std::to_string(getpid()) + ".png");
    GameProcess::Options how;
    how.watchEvery = std::chrono::milliseconds(200);
    int watched = 0;
    how.watch = [&watched](pid_t game) {
        // The first watch comes at once and the rest at least 200 ms apart, so the tenth falls no
        // sooner than 1.8 s into the run. Testing for equality sends the signal only once.
        if (++watched == 10) {
            kill(game, SIGTERM);
        }
    };
    GameProcess run = GameProcess::run(
        {"--headless", "--window", "480x320", "--screenshot", "100000:" + picture.string()}, how);
    // GameProcess reports -1 for a child killed by a signal, so a 1 shows that the game caught
    // SIGTERM and exited by itself.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("before frame 100000 of the screenshot " + picture.string()), std::string::npos)
        << run.output;
    EXPECT_FALSE(std::filesystem::exists(picture));
}

TEST(AppRun, MalformedOptionIsNamedAndExitsWithTwo) {
    struct Case {
        std::vector<std::string> arguments;
        // Text the output must contain: the option's name or a piece of the message.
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
        {{"--headless", "--frames", "10", "--screenshot", "11:/tmp/ralvoria_never.png"},
         "of a run of --frames 10"},
    };
    for (const auto& c : cases) {
        GameProcess run = GameProcess::run(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.named << ": " << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    }
}

}  // namespace
