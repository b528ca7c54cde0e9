#pragma once

#include <string>
#include <vector>

namespace e2e {

// One run of the built game executable, waited for to its end.
struct GameProcess {
    int exitCode = -1;   // -1 when it could not start or did not exit normally
    std::string output;  // standard output and error together

    // Runs the game with these arguments (the executable's own path comes first by itself).
    static GameProcess run(const std::vector<std::string>& arguments);
};

}  // namespace e2e
