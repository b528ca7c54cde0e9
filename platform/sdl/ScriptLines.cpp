/*
 * Splits a stream into lines of words and passes them to a callback, turning the reason it returns
 * into an OptionError that ends the reading.
 */
#include "platform/sdl/ScriptLines.h"

#include <sstream>

#include "platform/sdl/OptionError.h"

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

}  // namespace

void ScriptLines::read(std::istream& lines, const std::string& kind, const std::string& sourceName,
                       const LineReader& readLine) {
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before the skip below, so the reported number matches the file with its blank
        // and comment lines.
        ++lineNumber;
        auto words = splitWords(line);
        // The emptiness test must come first, as front() needs a word. An indented '#' also starts
        // a comment.
        if (words.empty() || words.front().front() == '#') {
            continue;
        }
        if (auto problem = readLine(words); !problem.empty()) {
            throw OptionError("malformed " + kind + " line " + sourceName + ":" + std::to_string(lineNumber) +
                              " '" + line + "': " + problem);
        }
    }
}

}  // namespace platform
