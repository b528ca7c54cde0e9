#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/MainThreadQueue.h"
#include "platform/backend/HttpGameBackend.h"

namespace testing_backend {

// An HttpGameBackend as the game drives it, with its log lines kept and a main thread drained by
// the test.
class ClientUnderTest {
  public:
    using Milliseconds = std::chrono::milliseconds;

    // What one score read ended in, and how long the call and the answer took.
    struct Read {
        std::optional<std::vector<platform::ScoreEntry>> entries;
        std::optional<std::string> failure;
        int answers = 0;  // callbacks run, of either kind
        Milliseconds callTook{0};
        Milliseconds answerTook{0};
    };

    ClientUnderTest(platform::HttpGameBackend::Options options, const std::string& gameKey);
    ~ClientUnderTest();

    platform::HttpGameBackend& backend() { return *backend_; }
    // Destroys the client now (its exit grace included), returning how long that took.
    Milliseconds close();
    // Reads a board and drains the main thread until the answer came, then a little longer to catch a
    // second answer; gives up after `wait`.
    Read read(const std::string& board, Milliseconds wait = Milliseconds(15000));
    std::vector<std::string> logLines() const;

    // Options for a client of `url` with the device `deviceId`, timeouts short enough for a test.
    static platform::HttpGameBackend::Options options(const std::string& url, const std::string& deviceId);
    // A name no other test run has used.
    static std::string uniqueName(const std::string& prefix);

  private:
    platform::MainThreadQueue mainThread_;
    mutable std::mutex logMutex_;
    std::vector<std::string> logLines_;
    std::unique_ptr<platform::HttpGameBackend> backend_;
};

}  // namespace testing_backend
