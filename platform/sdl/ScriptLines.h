#pragma once

#include <cstddef>
#include <fstream>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace platform {

// The line format shared by the automation files (touches, scores): words split at blanks, blank
// lines and lines starting with '#' skipped, a UTF-8 byte-order mark at the start of the input
// skipped, and a malformed line named with its file and number. The files come from outside, so a
// line is never held longer than kMaxLineBytes, and a message echoes only its first kEchoedChars
// bytes, with control bytes shown escaped.
class ScriptLines {
  public:
    static constexpr std::size_t kMaxLineBytes = 4096;
    static constexpr std::size_t kEchoedChars = 80;

    // Reads one line's words; returns why the line is malformed, or empty when it was taken.
    using LineReader = std::function<std::string(const std::vector<std::string>& words)>;

    // Throws OptionError "malformed <kind> line <source>:<number> '<line>': <reason>".
    static void read(std::istream& lines, const std::string& kind, const std::string& sourceName,
                     const LineReader& readLine);
    // Opens a <kind> file for reading; throws OptionError naming it when it is missing, unreadable or
    // not a regular file (a FIFO would block the start, a device or a directory never ends a line).
    static std::ifstream open(const std::string& path, const std::string& kind);
};

}  // namespace platform
