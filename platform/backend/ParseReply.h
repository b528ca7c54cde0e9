#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/ScoreEntry.h"

namespace platform {

// Reads Parse Server's answers, which come from outside and are trusted in nothing.
class ParseReply {
  public:
    // Error 137: a value that must be unique is stored already; for a score post, its post id, so
    // an earlier try of the same post was stored.
    static constexpr int kDuplicateValue = 137;

    // A query's {"results": [{"player": text, "value": whole number}, ...]} as score entries, in
    // the order received; nothing when the answer is anything else or holds more than `limit` rows.
    static std::optional<std::vector<ScoreEntry>> scores(const std::string& body, std::size_t limit);
    // The error code of an error answer {"code": n, "error": text}.
    static std::optional<int> errorCode(const std::string& body);
    // One short printable line telling an error answer: "142 unknown board", or empty.
    static std::string errorText(const std::string& body);
};

}  // namespace platform
