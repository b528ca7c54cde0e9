#include "platform/sdl/OfflineScoreFile.h"

#include <fstream>
#include <sstream>

#include "platform/sdl/OptionError.h"
#include "platform/sdl/TextNumber.h"

namespace platform {

namespace {

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream words(line);
    std::vector<std::string> result;
    for (std::string word; words >> word;) {
        result.push_back(word);
    }
    return result;
}

// The reason a line is malformed, or empty when it reads as an entry.
std::string readEntry(const std::vector<std::string>& words, ScoreEntry& entry) {
    if (words.size() != 2) {
        return "expected PLAYER VALUE";
    }
    auto value = parseNumber<int>(words[1]);
    if (!value) {
        return "the value '" + words[1] + "' is not a whole number";
    }
    entry = ScoreEntry{words[0], *value};
    return {};
}

}  // namespace

std::vector<ScoreEntry> OfflineScoreFile::parse(std::istream& lines, const std::string& sourceName) {
    std::vector<ScoreEntry> entries;
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        auto words = splitWords(line);
        if (words.empty() || words.front().front() == '#') {
            continue;
        }
        ScoreEntry entry;
        if (auto problem = readEntry(words, entry); !problem.empty()) {
            throw OptionError("malformed scores line " + sourceName + ":" + std::to_string(lineNumber) +
                              " '" + line + "': " + problem);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<ScoreEntry> OfflineScoreFile::load(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw OptionError("cannot read the scores file '" + path + "'");
    }
    return parse(file, path);
}

}  // namespace platform
