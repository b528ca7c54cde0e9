/*
 * Turns JSON reply bodies into score entries, an error code or a log line, without throwing on
 * malformed text. Each public method parses the body itself and checks the type of a field before
 * reading it, so they share no state and need no call order. Numbers pass through one range check,
 * and text meant for the log through one filter.
 */
#include "platform/backend/ParseReply.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

constexpr std::size_t kMaxErrorText = 160;

// Yields an int only for integers that fit one: 3000000000 and 5.0 both give nullopt. The parser
// stores non-negative integers as unsigned, so the signed branch is what handles values such as
// -5.
std::optional<int> wholeNumber(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return static_cast<int>(number);
        }
    } else if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    return std::nullopt;
}

std::optional<ScoreEntry> scoreEntry(const nlohmann::json& row) {
    if (!row.is_object()) {
        return std::nullopt;
    }
    auto player = row.find("player");
    auto value = row.find("value");
    if (player == row.end() || !player->is_string() || value == row.end()) {
        return std::nullopt;
    }
    auto number = wholeNumber(*value);
    if (!number) {
        return std::nullopt;
    }
    return ScoreEntry{player->get<std::string>(), *number};
}

// Control characters become spaces, so the text stays on one line of the log.
std::string printable(const std::string& text) {
    std::string line;
    // Cutting comes first and replacement is one for one, so the result never exceeds
    // kMaxErrorText bytes.
    for (char c : text.substr(0, kMaxErrorText)) {
        line += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? ' ' : c;
    }
    return line;
}

}  // namespace

std::optional<std::vector<ScoreEntry>> ParseReply::scores(const std::string& body, std::size_t limit) {
    // With exceptions turned off, a syntax error yields a discarded value, which is not an object
    // and so fails the next check.
    auto document = nlohmann::json::parse(body, nullptr, false);
    if (!document.is_object()) {
        return std::nullopt;
    }
    auto results = document.find("results");
    // Exactly `limit` rows still pass; a longer array is refused before a row is converted.
    if (results == document.end() || !results->is_array() || results->size() > limit) {
        return std::nullopt;
    }
    std::vector<ScoreEntry> entries;
    for (const auto& row : *results) {
        auto entry = scoreEntry(row);
        // One bad row voids the whole answer, so a caller never gets a partly read board.
        if (!entry) {
            return std::nullopt;
        }
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::optional<int> ParseReply::errorCode(const std::string& body) {
    auto document = nlohmann::json::parse(body, nullptr, false);
    if (!document.is_object() || !document.contains("code")) {
        return std::nullopt;
    }
    return wholeNumber(document["code"]);
}

std::string ParseReply::errorText(const std::string& body) {
    auto document = nlohmann::json::parse(body, nullptr, false);
    if (!document.is_object()) {
        return {};
    }
    std::string text;
    // A missing or out-of-range code is left out, and the error text then starts without a leading
    // space.
    if (auto code = errorCode(body)) {
        text = std::to_string(*code);
    }
    auto error = document.find("error");
    if (error != document.end() && error->is_string()) {
        text += (text.empty() ? "" : " ") + error->get<std::string>();
    }
    return printable(text);
}

}  // namespace platform
