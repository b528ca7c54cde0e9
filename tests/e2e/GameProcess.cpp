/*
 * Starts the game with its standard output and error joined in one pipe, gathers the text until
 * the pipe ends, and only then waits for the exit status. Waiting first could hang, because a
 * child blocked on a full pipe never exits.
 */
#include "tests/e2e/GameProcess.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

extern char** environ;

namespace e2e {

namespace {

// Reads the pipe to its end into the output, calling the watch between reads about as often as asked.
void collectOutput(int pipeEnd, pid_t child, const GameProcess::Options& options, std::string& output) {
    using Clock = std::chrono::steady_clock;
    std::array<char, 4096> buffer;
    // Due at once, so the first watch comes before any output is read.
    Clock::time_point nextWatch = Clock::now();
    for (;;) {
        if (options.watch && Clock::now() >= nextWatch) {
            options.watch(child);
            nextWatch = Clock::now() + options.watchEvery;
        }
        pollfd readable{pipeEnd, POLLIN, 0};
        // Without a watch there is nothing to wake for, and -1 blocks until output or the end
        // arrives.
        const int waitMs = options.watch ? static_cast<int>(options.watchEvery.count()) : -1;
        if (poll(&readable, 1, waitMs) == 0) {
            continue;
        }
        const ssize_t n = read(pipeEnd, buffer.data(), buffer.size());
        if (n <= 0) {
            return;
        }
        output.append(buffer.data(), static_cast<std::size_t>(n));
    }
}

}  // namespace

GameProcess GameProcess::run(const std::vector<std::string>& arguments) {
    return run(arguments, Options{});
}

GameProcess GameProcess::run(const std::vector<std::string>& arguments, const Options& options) {
    std::vector<std::string> words = options.launcher;
    words.push_back(RALVORIA_EXECUTABLE);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, which must stay unchanged until the spawn.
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
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end open, read would never report the end and collectOutput
    // would not return.
    close(pipeEnds[1]);

    GameProcess process;
    if (spawned != 0) {
        process.output = "cannot start " + words.front();
    } else {
        collectOutput(pipeEnds[0], child, options, process.output);
    }
    close(pipeEnds[0]);
    int status = 0;
    // A child ended by a signal fails WIFEXITED, which leaves exitCode at -1.
    if (spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        process.exitCode = WEXITSTATUS(status);
    }
    return process;
}

}  // namespace e2e
