#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace platform {

// The line format shared by the automation files (touches, scores): words split at blanks, blank
// lines and lines starting with '#' skipped, and a malformed line named with its file and number.
class ScriptLines {
  public:
    // Reads one line's words; returns why the line is malformed, or empty when it was taken.
    using LineReader = std::function<std::string(const std::vector<std::string>& words)>;

    // Throws OptionError "malformed <kind> line <source>:<number> '<line>': <reason>".
    static void read(std::istream& lines, const std::string& kind, const std::string& sourceName,
                     const LineReader& readLine);
};

}  // namespace platform
