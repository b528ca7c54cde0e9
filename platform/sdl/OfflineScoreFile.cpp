/*
 * Turns score lines into entries through a callback given to ScriptLines::read, which does the
 * splitting and raises the errors, while readEntry judges the words.
 */
#include "platform/sdl/OfflineScoreFile.h"

#include <fstream>

#include "platform/sdl/ScriptLines.h"
#include "platform/sdl/TextNumber.h"

namespace platform {

namespace {

// The reason a line is malformed, or empty when it reads as an entry.
std::string readEntry(const std::vector<std::string>& words, ScoreEntry& entry) {
    // A name with a space makes three words and is refused here.
    if (words.size() != 2) {
        return "expected PLAYER VALUE";
    }
    auto value = parseNumber<int>(words[1]);
    if (!value) {
        return "the value '" + words[1] + "' is not a whole number";
    }
    // Set once both checks have passed, so a refused line leaves the entry untouched.
    entry = ScoreEntry{words[0], *value};
    return {};
}

}  // namespace

std::vector<ScoreEntry> OfflineScoreFile::parse(std::istream& lines, const std::string& sourceName) {
    std::vector<ScoreEntry> entries;
    ScriptLines::read(lines, "scores", sourceName, [&entries](const std::vector<std::string>& words) {
        ScoreEntry entry;
        std::string problem = readEntry(words, entry);
        if (problem.empty()) {
            entries.push_back(std::move(entry));
        }
        // A non-empty text makes ScriptLines::read throw, so the caller gets the entries of the
        // whole file or none.
        return problem;
    });
    return entries;
}

std::vector<ScoreEntry> OfflineScoreFile::load(const std::string& path) {
    std::ifstream file = ScriptLines::open(path, "scores");
    return parse(file, path);
}

}  // namespace platform
