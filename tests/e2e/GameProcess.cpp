/*
 * Starts the game executable as a child process, collects its standard output and error through
 * one pipe, and returns that text together with the exit code.
 */
#include "tests/e2e/GameProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

extern char** environ;

namespace e2e {

GameProcess GameProcess::run(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{RALVORIA_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers reach into the strings of `words`, so that vector must stay unchanged until
    // the spawn is done.
    std::vector<char*> argv;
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
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The read loop ends only when no write end is open, so the parent's own copy has to go first.
    close(pipeEnds[1]);

    GameProcess process;
    std::array<char, 4096> buffer;
    // Reading to the end before waiting keeps a talkative child from blocking on a full pipe.
    for (ssize_t n; (n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
        process.output.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        process.exitCode = WEXITSTATUS(status);
    }
    return process;
}

}  // namespace e2e
