#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace platform {

// What one request to the game service ended in.
struct BackendOutcome {
    bool delivered = false;  // a 2xx answer (or, for a score post, the server's word that it has it)
    long status = 0;         // the HTTP status, 0 when no answer came
    std::string body;
    std::string failure;  // why not, when not delivered: one line, never the key
};

// One request to the game service, as queued by the client.
struct BackendRequest {
    enum class Kind { Score, Read, Event, LogLine, PlayerSave };
    using Clock = std::chrono::steady_clock;

    Kind kind = Kind::LogLine;
    std::string path;  // after the service's mount, with its query
    std::string body;  // sent as a JSON POST when not empty; a GET otherwise
    // Reads: answered (as a failure) by then at the latest, however long the queue.
    Clock::time_point deadline = Clock::time_point::max();
    // Runs once on the worker thread with the outcome, unless the client is being destroyed.
    std::function<void(const BackendOutcome&)> onDone;

    bool isPost() const { return !body.empty(); }
    // Events and log lines go first when the queue is full, then player saves; scores never.
    bool isDroppable() const {
        return kind == Kind::Event || kind == Kind::LogLine || kind == Kind::PlayerSave;
    }
};

}  // namespace platform
