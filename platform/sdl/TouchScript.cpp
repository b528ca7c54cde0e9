/*
 * Reads a script of touches and lifecycle changes, one entry a line, and hands the entries out
 * frame by frame. Each line passes through readEntry, which returns a reason when it is malformed
 * and an empty string when it is good. The entries are then sorted by frame, because takeFrame
 * walks them with a single index that moves only forward. Callers therefore have to ask for frames
 * in ascending order.
 */
#include "platform/sdl/TouchScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>

#include "platform/sdl/ScriptLines.h"
#include "platform/sdl/TextNumber.h"

namespace platform {

namespace {

std::optional<TouchEvent::Phase> phaseNamed(const std::string& word) {
    if (word == "down") {
        return TouchEvent::Phase::Down;
    }
    if (word == "move") {
        return TouchEvent::Phase::Move;
    }
    if (word == "up") {
        return TouchEvent::Phase::Up;
    }
    return std::nullopt;
}

// A finite number that a touch position can hold: beyond float's range it would become infinite.
std::optional<float> coordinate(const std::string& word) {
    auto value = parseNumber<double>(word);
    // The number parser also accepts "inf" and "nan", so finiteness has to be tested apart from
    // the parse.
    if (!value || !std::isfinite(*value) || std::fabs(*value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::optional<TouchScript::Kind> lifecycleNamed(const std::string& word) {
    if (word == "deactivate") {
        return TouchScript::Kind::Deactivate;
    }
    if (word == "activate") {
        return TouchScript::Kind::Activate;
    }
    return std::nullopt;
}

constexpr const char* kExpectedLine = "expected FRAME down|move|up X Y [FINGER] or FRAME deactivate|activate";

// The reason the words after the frame are malformed as a touch, or empty when they read as one.
std::string readTouch(const std::vector<std::string>& words, TouchEvent& touch) {
    if (words.size() < 4 || words.size() > 5) {
        return kExpectedLine;
    }
    auto phase = phaseNamed(words[1]);
    if (!phase) {
        return "the phase '" + words[1] + "' is not down, move, up, deactivate or activate";
    }
    auto x = coordinate(words[2]);
    auto y = coordinate(words[3]);
    if (!x || !y) {
        return "the position '" + words[2] + " " + words[3] + "' is not two numbers";
    }
    // Four words mean finger 0, which cannot fail the test below, so the message reads words[4]
    // only when there is a fifth word.
    auto finger = words.size() == 5 ? parseNumber<int>(words[4]) : std::optional<int>(0);
    if (!finger || *finger < 0) {
        return "the finger '" + words[4] + "' is not a number from 0";
    }
    touch = TouchEvent{*phase, *finger, *x, *y};
    return {};
}

// The reason a line is malformed, or empty when it reads as an entry.
std::string readEntry(const std::vector<std::string>& words, TouchScript::Entry& entry) {
    if (words.size() < 2) {
        return kExpectedLine;
    }
    auto frame = parseNumber<int>(words[0]);
    if (!frame || *frame < 1) {
        return "the frame '" + words[0] + "' is not a number from 1";
    }
    entry.frame = *frame;
    // Lifecycle words are tried first because they take nothing after them: "12 activate" is
    // complete, while "12 activate 5" is refused.
    if (auto lifecycle = lifecycleNamed(words[1])) {
        entry.kind = *lifecycle;
        return words.size() == 2 ? std::string() : std::string(kExpectedLine);
    }
    entry.kind = TouchScript::Kind::Touch;
    return readTouch(words, entry.touch);
}

}  // namespace

TouchScript TouchScript::parse(std::istream& lines, const std::string& sourceName) {
    TouchScript script;
    ScriptLines::read(lines, "touches", sourceName, [&script](const std::vector<std::string>& words) {
        Entry entry;
        // Only a line without a problem is kept; the reason, empty or not, goes back to the line
        // reader.
        std::string problem = readEntry(words, entry);
        if (problem.empty()) {
            script.entries_.push_back(entry);
        }
        return problem;
    });
    // Lines may name frames in any order. The sort must be stable: a down and an up written for
    // the same frame have to stay in that order.
    std::stable_sort(script.entries_.begin(), script.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    return script;
}

TouchScript TouchScript::load(const std::string& path) {
    std::ifstream file = ScriptLines::open(path, "touches");
    return parse(file, path);
}

std::span<const TouchScript::Entry> TouchScript::takeFrame(int frame) {
    // Entries of frames that were passed over are dropped, not delivered late: asking for 7 after
    // 3 skips those for 4 to 6.
    while (next_ < entries_.size() && entries_[next_].frame < frame) {
        ++next_;
    }
    std::size_t first = next_;
    while (next_ < entries_.size() && entries_[next_].frame == frame) {
        ++next_;
    }
    // With entries for frames 1, 5, 5 and 9 and next_ at 1, frame 5 gives the two entries from
    // index 1 and leaves next_ at 3; a frame without entries gives an empty span. The span points
    // into entries_, so it must not outlive the script.
    return std::span(entries_).subspan(first, next_ - first);
}

}  // namespace platform
