/*
 * Starts a program with posix_spawnp, its output appended to a file and its input either a pipe or
 * /dev/null, and later reaps it. running does the polling that both closeInputAndWait and end rely
 * on, and pid_ and input_ fall back to -1 once there is nothing left to signal or close.
 */
#include "tests/platform/backend/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace testing_backend {

namespace {

// The pointers lead into the strings of words, which must stay alive and unchanged until the spawn
// returns. The closing null is how exec finds the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& words, const std::vector<std::string>& environment,
                           const std::string& outputFile, bool withInput) {
    std::vector<std::string> arguments = words;
    // The test's own environment, less the variables that the added settings replace.
    std::vector<std::string> variables = environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        // Comparing with the '=' included keeps an added PATHS=x from replacing an inherited PATH.
        if (std::none_of(environment.begin(), environment.end(),
                         [&](const std::string& added) { return added.rfind(name + "=", 0) == 0; })) {
            variables.push_back(entry);
        }
    }
    int inputEnds[2] = {-1, -1};
    // Close-on-exec keeps the parent's write end out of spawned programs; a child holding it would
    // never see its input end. The dup2 below gives the child a standard input without that flag.
    if (withInput && pipe2(inputEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe for " + words.front());
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Actions run in this order in the child, so stderr can copy the opened stdout. Existing text
    // in the file is kept.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (withInput) {
        posix_spawn_file_actions_adddup2(&actions, inputEnds[0], STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    auto argv = pointersTo(arguments);
    auto envp = pointersTo(variables);
    const int spawned = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (withInput) {
        close(inputEnds[0]);
        input_ = inputEnds[1];
    }
    if (spawned != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + words.front());
    }
}

ChildProcess::~ChildProcess() {
    end();
}

bool ChildProcess::running() {
    if (pid_ <= 0) {
        return false;
    }
    int status = 0;
    // A successful wait reaps the child, after which its pid may be reused, so pid_ is cleared at
    // once. Death by a signal leaves the exit code at -1.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return false;
    }
    return true;
}

bool ChildProcess::write(const std::string& text) {
    if (input_ < 0) {
        return false;
    }
    // Otherwise a write to a pipe whose reader has gone would kill the test process. The setting
    // is process-wide and stays.
    signal(SIGPIPE, SIG_IGN);
    return ::write(input_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

void ChildProcess::closeInputAndWait(int milliseconds) {
    if (input_ >= 0) {
        close(input_);
        input_ = -1;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (running() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Calling it again does nothing. SIGTERM is given about 5 seconds, 100 polls of 50 ms, before
// SIGKILL.
void ChildProcess::end() {
    if (running()) {
        kill(pid_, SIGTERM);
        for (int wait = 0; wait < 100 && running(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
    if (input_ >= 0) {
        close(input_);
        input_ = -1;
    }
}

}  // namespace testing_backend
