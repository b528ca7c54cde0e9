/*
 * Reads small text files line by line for callers that supply the meaning of the words. open
 * checks the path and hands back a stream; read takes lines from it through nextLine, splits them
 * with splitWords and passes the words to the caller's LineReader. The first refusal, from read
 * itself or from the LineReader, ends the reading with an OptionError.
 */
#include "platform/sdl/ScriptLines.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/sdl/OptionError.h"
#include "platform/sdl/TerminalText.h"

namespace platform {

namespace {

// Carriage return counts as a blank, so the one left by a CRLF line end vanishes in the split.
bool isBlank(char character) {
    return character == ' ' || character == '\t' || character == '\r' || character == '\v' ||
           character == '\f';
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> result;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && isBlank(line[at])) {
            ++at;
        }
        std::size_t start = at;
        while (at < line.size() && !isBlank(line[at])) {
            ++at;
        }
        // Blanks at the end of a line leave at equal to start, so no empty word is ever added.
        if (at > start) {
            result.emplace_back(line, start, at - start);
        }
    }
    return result;
}

// The next line without its end, holding at most limit + 1 bytes of it; nullopt at the end of the
// input. A line longer than the limit is cut there and the rest of the input is left unread. Reads
// the stream's buffer directly: a million-line file goes through here at start-up.
std::optional<std::string> nextLine(std::istream& lines, std::size_t limit) {
    using Traits = std::istream::traits_type;
    // Going past the stream leaves its eof and fail bits unset, so the end shows only in the
    // returned character.
    std::streambuf* input = lines.rdbuf();
    Traits::int_type character = input->sbumpc();
    // End of input before any byte means no line, whereas an empty line gives an empty string. A
    // last line without a newline is still returned.
    if (Traits::eq_int_type(character, Traits::eof())) {
        return std::nullopt;
    }
    std::string line;
    while (!Traits::eq_int_type(character, Traits::eof()) && character != '\n') {
        line.push_back(Traits::to_char_type(character));
        // A line of exactly 4096 bytes goes on to its newline; a longer one comes back with 4097.
        if (line.size() > limit) {
            break;
        }
        character = input->sbumpc();
    }
    return line;
}

// Editors on some systems start a UTF-8 file with it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string echoed(const std::string& line) {
    // The cut is made before refuse escapes the text, so the limit counts bytes of the file.
    if (line.size() <= ScriptLines::kEchoedChars) {
        return line;
    }
    return line.substr(0, ScriptLines::kEchoedChars) + "...";
}

}  // namespace

void ScriptLines::read(std::istream& lines, const std::string& kind, const std::string& sourceName,
                       const LineReader& readLine) {
    int lineNumber = 0;
    // Captures lineNumber by reference, so the message carries the number of the line being read
    // at the throw.
    auto refuse = [&](const std::string& line, const std::string& problem) {
        return OptionError("malformed " + kind + " line " + TerminalText::escaped(sourceName) + ":" +
                           std::to_string(lineNumber) + " '" + TerminalText::escaped(echoed(line)) +
                           "': " + TerminalText::escaped(problem));
    };
    while (auto line = nextLine(lines, kMaxLineBytes)) {
        ++lineNumber;
        // Removed before the split, or the mark would stick to the first word and hide a leading
        // '#'.
        if (lineNumber == 1 && line->starts_with(kByteOrderMark)) {
            line->erase(0, kByteOrderMark.size());
        }
        if (line->size() > kMaxLineBytes) {
            throw refuse(*line, "longer than " + std::to_string(kMaxLineBytes) + " bytes");
        }
        auto words = splitWords(*line);
        // Words are never empty, so front().front() is valid. An indented '#' skips the line too,
        // but one after other words is passed on as a word.
        if (words.empty() || words.front().front() == '#') {
            continue;
        }
        if (auto problem = readLine(words); !problem.empty()) {
            throw refuse(*line, problem);
        }
    }
}

std::ifstream ScriptLines::open(const std::string& path, const std::string& kind) {
    std::error_code error;
    // status follows links, so a link to a regular file is accepted.
    auto status = std::filesystem::status(path, error);
    if (error) {
        throw OptionError("cannot read the " + kind + " file '" + TerminalText::escaped(path) +
                          "': " + error.message());
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw OptionError("the " + kind + " file '" + TerminalText::escaped(path) +
                          "' is not a regular file");
    }
    // A regular file that the process may not read passes the checks above and is caught by the
    // test below.
    std::ifstream file(path);
    if (!file) {
        throw OptionError("cannot read the " + kind + " file '" + TerminalText::escaped(path) + "'");
    }
    return file;
}

}  // namespace platform
