#pragma once

#include <string>

namespace platform {

// One leaderboard entry as the game reads it.
struct ScoreEntry {
    std::string playerName;
    int value = 0;
};

}  // namespace platform
