/*
 * Runs the built game as a separate process and judges it from outside, by its exit code, its
 * printed output and the screenshot it writes. runGame starts the child with its output sent into
 * a pipe, reads that pipe to its end and only then collects the exit status. pngSize reads a
 * picture's size straight from its header, without an image library.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. Passing it on gives the game the test's own
// environment.
extern char** environ;

namespace {

struct GameRun {
    // Stays -1 when the pipe or the spawn fails, or when a signal ends the game.
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// Runs the built game with these arguments and waits for it.
GameRun runGame(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{RALVORIA_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change until the spawn is done.
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its write end, or read below would never see the end of the
    // output.
    close(pipeEnds[1]);

    GameRun run;
    std::array<char, 4096> buffer;
    // Reading comes before waiting: a child that fills the pipe blocks until someone reads, and
    // would never exit.
    for (ssize_t n; (n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
        run.output.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    return run;
}

// The width and height in a PNG's header, or zeros when the file is not a PNG.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()) || header[1] != 'P' ||
        header[2] != 'N') {
        return {0, 0};
    }
    // Joins four bytes, highest first, as PNG stores its numbers: 0, 0, 3, 32 gives 3 * 256 + 32 =
    // 800. Width starts at byte 16 and height at byte 20.
    auto word = [&](int at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

TEST(AppRun, HeadlessFixedStepRunEndsCleanlyAfterItsFrames) {
    GameRun run = runGame({"--headless", "--fixed-step", "--frames", "180"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(AppRun, ScreenshotHasTheWindowsSize) {
    // The process id keeps test processes running side by side from sharing one picture.
    auto picture =
        std::filesystem::temp_directory_path() / ("ralvoria_app_" + std::to_string(getpid()) + ".png");
    GameRun run = runGame({"--headless", "--fixed-step", "--seed", "3", "--window", "800x480", "--frames",
                           "30", "--screenshot", "30:" + picture.string()});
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
    };
    for (const auto& c : cases) {
        GameRun run = runGame(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.named << ": " << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    }
}

}  // namespace
