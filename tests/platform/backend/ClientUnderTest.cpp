/*
 * Drives a real HttpGameBackend from a test thread that plays the game's main thread. The
 * constructor hands the backend the queue and a log callback, and starts it; read then asks for
 * scores and drains the queue itself until the answer has come. Log lines are gathered under a
 * mutex, so a test can copy them while the backend is still adding more.
 */
#include "tests/platform/backend/ClientUnderTest.h"

#include <atomic>
#include <memory>
#include <random>
#include <thread>

#include "platform/backend/CurlLibrary.h"

namespace testing_backend {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::chrono::milliseconds since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

}  // namespace

ClientUnderTest::ClientUnderTest(platform::HttpGameBackend::Options options, const std::string& gameKey) {
    // Replaces any log the caller's options carried. It captures this, so the object must outlive
    // the backend.
    options.log = [this](const std::string& line) {
        std::lock_guard lock(logMutex_);
        logLines_.push_back(line);
    };
    backend_ = std::make_unique<platform::HttpGameBackend>(mainThread_, platform::CurlLibrary::load(),
                                                           std::move(options));
    backend_->start("com_norvendi_ralvoria", gameKey, "1.0");
}

ClientUnderTest::~ClientUnderTest() {
    close();
}

// After this backend() must not be used. A second close, such as the destructor's, has nothing
// left to destroy.
ClientUnderTest::Milliseconds ClientUnderTest::close() {
    auto start = Clock::now();
    backend_.reset();
    return since(start);
}

ClientUnderTest::Read ClientUnderTest::read(const std::string& board, Milliseconds wait) {
    // Shared with the callbacks, so an answer later than `wait` lands nowhere harmful.
    struct Answer {
        Read read;
        std::optional<Clock::time_point> at;
    };
    auto answer = std::make_shared<Answer>();
    auto start = Clock::now();
    backend_->fetchScores(
        board, "allTime",
        [answer](const std::vector<platform::ScoreEntry>& entries) {
            answer->read.entries = entries;
            ++answer->read.answers;
            answer->at = Clock::now();
        },
        [answer](const std::string& message) {
            answer->read.failure = message;
            ++answer->read.answers;
            answer->at = Clock::now();
        });
    answer->read.callTook = since(start);
    // Each answer restarts the 200 ms of extra draining, so a duplicate shows up in answers. With
    // no answer the loop ends after wait, leaving entries and failure both empty.
    while (since(start) < wait && (!answer->at || Clock::now() - *answer->at < 200ms)) {
        mainThread_.drain();
        std::this_thread::sleep_for(5ms);
    }
    Read read = answer->read;
    if (answer->at) {
        read.answerTook = std::chrono::duration_cast<Milliseconds>(*answer->at - start);
    }
    return read;
}

std::vector<std::string> ClientUnderTest::logLines() const {
    std::lock_guard lock(logMutex_);
    return logLines_;
}

platform::HttpGameBackend::Options ClientUnderTest::options(const std::string& url,
                                                            const std::string& deviceId) {
    platform::HttpGameBackend::Options options;
    options.baseUrl = url;
    options.deviceId = deviceId;
    // DatabaseFaultTest allows 10 s for a first try to be given up, so these times must stay well
    // below that.
    options.timeout = 2000ms;
    options.connectTimeout = 500ms;
    options.readDeadline = 3000ms;
    options.exitGrace = 1000ms;
    options.firstRetryPause = 100ms;
    return options;
}

std::string ClientUnderTest::uniqueName(const std::string& prefix) {
    static std::atomic<int> counter{0};
    static const auto run = std::random_device{}();
    // The random part is drawn once per process and the counter grows with each call.
    return prefix + "-" + std::to_string(run) + "-" + std::to_string(++counter);
}

}  // namespace testing_backend
