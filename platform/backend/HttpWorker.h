#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/backend/BackendRequest.h"
#include "platform/backend/CurlLibrary.h"
#include "platform/backend/RequestQueue.h"

namespace platform {

// Sends the client's requests with libcurl on a thread of its own, one at a time in the order they
// were queued. A score post that got no answer, a server error (5xx) or "too many requests" (429)
// is tried again, the same body each time, after a pause that doubles up to a cap, for as long as
// the worker runs. Waiting reads are answered by their deadline even while an earlier request hangs.
// Certificates are always checked and redirects never followed.
class HttpWorker {
  public:
    using Milliseconds = std::chrono::milliseconds;

    struct Options {
        std::string baseUrl;  // the service's mount
        Milliseconds timeout{10000};
        Milliseconds connectTimeout{3000};
        // At destruction, queued posts may still go out for this long.
        Milliseconds exitGrace{2000};
        std::size_t queueCapacity = 64;
        Milliseconds firstRetryPause{500};
        Milliseconds longestRetryPause{10000};
        // One line per failed request; on the worker thread.
        std::function<void(const std::string& line)> log;
    };

    HttpWorker(std::shared_ptr<const CurlLibrary> curl, Options options);
    // Reads still waiting or running are dropped unanswered; posts get the exit grace, then are cut.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // The headers of every later exchange. A value with control characters is not sent: false then.
    bool setCredentials(std::string gameId, std::string gameKey);
    void enqueue(BackendRequest request);
    // Writes the line to the log sink with the key blotted out, should it appear.
    void log(const std::string& line) const;

  private:
    struct Exchange;

    void run();
    std::optional<BackendRequest> next();
    BackendOutcome perform(const BackendRequest& request);
    BackendOutcome exchange(const BackendRequest& request);
    void configure(Exchange& exchange, const BackendRequest& request);
    bool waitForRetry(Milliseconds pause);
    std::optional<std::string> reasonToCut(const BackendRequest& request);
    void answerExpiredReads(std::unique_lock<std::mutex>& lock);
    void finish(const BackendRequest& request, const BackendOutcome& outcome);
    std::string describe(const BackendRequest& request) const;
    static bool worthRetrying(const BackendOutcome& outcome);

    std::shared_ptr<const CurlLibrary> curl_;
    Options options_;
    CURL* easy_ = nullptr;
    CURLM* multi_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    RequestQueue queue_;
    mutable std::mutex credentialsMutex_;
    std::string gameId_;
    std::string gameKey_;
    std::atomic<bool> stopping_ = false;
    BackendRequest::Clock::time_point graceEnd_ = BackendRequest::Clock::time_point::max();
    bool warnedFull_ = false;
    std::thread thread_;
};

}  // namespace platform
