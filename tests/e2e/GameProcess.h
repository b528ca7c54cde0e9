#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace e2e {

// One run of the built game executable, waited for to its end.
struct GameProcess {
    // How the run is started and watched.
    struct Options {
        // Words placed before the executable's path (a program that runs the game, such as valgrind).
        std::vector<std::string> launcher;
        // Called with the running process's id about every watchEvery until it ends.
        std::function<void(pid_t)> watch;
        std::chrono::milliseconds watchEvery{500};
    };

    int exitCode = -1;   // -1 when it could not start or did not exit normally
    std::string output;  // standard output and error together

    // Runs the game with these arguments (the executable's own path comes first by itself).
    static GameProcess run(const std::vector<std::string>& arguments);
    static GameProcess run(const std::vector<std::string>& arguments, const Options& options);
};

}  // namespace e2e
