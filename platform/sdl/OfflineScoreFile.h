#pragma once

#include <istream>
#include <string>
#include <vector>

#include "platform/backend/ScoreEntry.h"

namespace platform {

// Scores that an automated run places on the offline backend's ranking board before start-up, one
// "PLAYER VALUE" a line: a player name without spaces and a whole number. Blank lines and lines
// starting with '#' are skipped; the entries keep the file's order.
class OfflineScoreFile {
  public:
    // The leaderboard that the ranking screen reads.
    static constexpr const char* kLeaderboard = "clasificacion";

    // Throws OptionError naming the source and the line of the first malformed line.
    static std::vector<ScoreEntry> parse(std::istream& lines, const std::string& sourceName);
    // Throws OptionError when the file cannot be read or holds a malformed line.
    static std::vector<ScoreEntry> load(const std::string& path);
};

}  // namespace platform
