/*
 * Runs a single thread that takes requests from a shared queue, sends each through one reused pair
 * of libcurl handles and reports the outcome. run() loops over next(), perform() and finish();
 * perform() repeats exchange() for score posts. Wherever the thread waits, for work, for a retry
 * or for the network, it also answers reads whose deadline has passed. mutex_ guards the queue,
 * the grace end and the full-queue warning, while the credentials have a lock of their own.
 * Callbacks and log lines run with neither lock held, so they may call back into the worker.
 */
#include "platform/backend/HttpWorker.h"

#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "platform/backend/ParseReply.h"

namespace platform {

namespace {

using Clock = BackendRequest::Clock;

constexpr std::size_t kMaxAnswerBytes = 1 << 20;
// How often a running exchange looks at the clock: waiting reads' deadlines and the exit.
constexpr int kPollMilliseconds = 20;

// A header value must not be able to start another header.
bool isHeaderSafe(const std::string& value) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative, count as below
    // 0x20 and make every UTF-8 value fail.
    return std::none_of(value.begin(), value.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// libcurl delivers an answer in pieces, so the cap of 1048576 bytes is checked against what has
// been gathered so far. A body of exactly that size still passes.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    auto* body = static_cast<std::string*>(target);
    std::size_t bytes = size * count;
    if (body->size() + bytes > kMaxAnswerBytes) {
        return 0;  // makes the transfer fail
    }
    body->append(data, bytes);
    return bytes;
}

long millisecondsUntil(Clock::time_point end) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    // At least 1, because libcurl reads a timeout of 0 as no limit. A deadline 300 ms in the past
    // gives -300 and becomes 1.
    return std::max<long>(1, static_cast<long>(left));
}

// Request paths begin with a slash, so one left at the end of the mount would be doubled.
std::string withoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    return url;
}

}  // namespace

// The state of one exchange that libcurl points into while it runs.
struct HttpWorker::Exchange {
    std::string url;
    const CurlLibrary& curl;
    curl_slist* headers = nullptr;
    // Zeroed so that exchange() can tell from the first byte whether libcurl wrote a message.
    char error[CURL_ERROR_SIZE] = {};
    BackendOutcome outcome;

    explicit Exchange(const CurlLibrary& library) : curl(library) {}
    // libcurl does not copy the header list, so it may be freed only after the transfer;
    // exchange() detaches the handle before this runs.
    ~Exchange() { curl.slistFreeAll(headers); }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    void addHeader(const std::string& line) { headers = curl.slistAppend(headers, line.c_str()); }
};

HttpWorker::HttpWorker(std::shared_ptr<const CurlLibrary> curl, Options options)
    : curl_(std::move(curl)), options_(std::move(options)), queue_(options_.queueCapacity) {
    options_.baseUrl = withoutTrailingSlashes(options_.baseUrl);
    easy_ = curl_->easyInit();
    multi_ = curl_->multiInit();
    // Started last, since run() uses the handles and the queue at once. A handle that could not be
    // made is noticed in exchange(), which then fails each request.
    thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss the notification between testing the flag
        // and going to sleep.
        stopping_ = true;
        graceEnd_ = Clock::now() + options_.exitGrace;
        // Empties the queue and puts back the posts in their order, which leaves out the reads.
        for (BackendRequest& request : queue_.takeAll()) {
            if (request.kind != BackendRequest::Kind::Read) {
                queue_.push(std::move(request));
            }
        }
    }
    wake_.notify_all();
    if (multi_ != nullptr) {
        // The condition variable does not reach a thread blocked in multiPoll(); this call does.
        curl_->multiWakeup(multi_);
    }
    // The thread must have ended before the handles it uses are cleaned up.
    thread_.join();
    curl_->multiCleanup(multi_);
    curl_->easyCleanup(easy_);
}

bool HttpWorker::setCredentials(std::string gameId, std::string gameKey) {
    const bool sendable = isHeaderSafe(gameId) && isHeaderSafe(gameKey);
    std::lock_guard lock(credentialsMutex_);
    // Stored even when not sendable: log() needs the key to blot it out, and configure() tests
    // each value again.
    gameId_ = std::move(gameId);
    gameKey_ = std::move(gameKey);
    return sendable;
}

void HttpWorker::enqueue(BackendRequest request) {
    std::optional<BackendRequest> dropped;
    bool firstDrop = false;
    {
        std::lock_guard lock(mutex_);
        dropped = queue_.push(std::move(request));
        // One line per spell of overflow. next() clears the flag once fewer than half the capacity
        // are waiting, below 32 with the default of 64.
        firstDrop = dropped && !warnedFull_;
        warnedFull_ = warnedFull_ || dropped.has_value();
    }
    wake_.notify_one();
    if (firstDrop) {
        log("backend: too many requests waiting; dropping the oldest events and log lines");
    }
}

void HttpWorker::log(const std::string& line) const {
    std::string shown = line;
    std::string key;
    {
        std::lock_guard lock(credentialsMutex_);
        key = gameKey_;
    }
    // An empty key is skipped, as find() would match it at position 0 forever.
    for (std::size_t at; !key.empty() && (at = shown.find(key)) != std::string::npos;) {
        shown.replace(at, key.size(), "***");
    }
    if (options_.log) {
        options_.log(shown);
    } else {
        std::cerr << shown << '\n';
    }
}

void HttpWorker::run() {
    while (auto request = next()) {
        BackendOutcome outcome = perform(*request);
        finish(*request, outcome);
    }
    std::size_t unsent = 0;
    {
        // Whatever is still queued when the loop ends was left over by the exit grace.
        std::lock_guard lock(mutex_);
        unsent = queue_.size();
    }
    if (unsent > 0) {
        log("backend: " + std::to_string(unsent) + " requests were not sent before the exit");
    }
}

std::optional<BackendRequest> HttpWorker::next() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Comes first because it may release the lock; the checks below then see the queue and the
        // stop flag as they are now.
        answerExpiredReads(lock);
        // After a stop, queued posts keep going out until none are left or the grace is over.
        if (stopping_ && (queue_.empty() || Clock::now() >= graceEnd_)) {
            return std::nullopt;
        }
        if (auto request = queue_.pop()) {
            if (queue_.size() < options_.queueCapacity / 2) {
                warnedFull_ = false;
            }
            return request;
        }
        // Sleeps no longer than the earliest read's deadline. Any wake-up, even a spurious one,
        // just runs the loop again.
        if (auto deadline = queue_.nextDeadline()) {
            wake_.wait_until(lock, *deadline);
        } else {
            wake_.wait(lock);
        }
    }
}

// Reads past their deadline fail where they wait. Called with the lock held, which it lets go
// while it answers them.
void HttpWorker::answerExpiredReads(std::unique_lock<std::mutex>& lock) {
    std::vector<BackendRequest> expired = queue_.takeExpired(Clock::now());
    if (expired.empty()) {
        return;
    }
    // finish() runs the log sink and onDone, which may call enqueue() and so need this mutex. The
    // expired reads have already left the queue, so nobody else can answer them.
    lock.unlock();
    for (const BackendRequest& request : expired) {
        BackendOutcome outcome;
        outcome.failure = "no answer in time (earlier requests still going out)";
        finish(request, outcome);
    }
    lock.lock();
}

BackendOutcome HttpWorker::perform(const BackendRequest& request) {
    const bool isScore = request.kind == BackendRequest::Kind::Score;
    Milliseconds pause = options_.firstRetryPause;
    for (;;) {
        BackendOutcome outcome = exchange(request);
        if (!outcome.delivered && isScore &&
            ParseReply::errorCode(outcome.body) == ParseReply::kDuplicateValue) {
            outcome.delivered = true;  // an earlier try of this post was stored
        }
        // Reads and posts other than scores get a single try. reasonToCut() stops the repeats once
        // the exit grace has run out.
        if (outcome.delivered || !isScore || !worthRetrying(outcome) || reasonToCut(request)) {
            return outcome;
        }
        log("backend: " + describe(request) + ": " + outcome.failure + "; trying again in " +
            std::to_string(pause.count()) + " ms");
        if (!waitForRetry(pause)) {
            return outcome;
        }
        // With the defaults the pauses are 500, 1000, 2000, 4000, 8000 and then 10000 ms. The
        // inner max keeps a cap set below the first pause from shortening it: 500 with a cap of
        // 200 stays 500.
        pause = std::min(pause * 2, std::max(options_.longestRetryPause, options_.firstRetryPause));
    }
}

// No answer at all, a server that failed (its database down, a gateway without a server behind it),
// or one that asks to come back later. Any other answer is the server's last word on the post.
bool HttpWorker::worthRetrying(const BackendOutcome& outcome) {
    // exchange() sets 0 for a transfer that broke, even after a status had come. So 0, 429 and 503
    // are tried again, while 400 and 404 are not.
    return outcome.status == 0 || outcome.status == 429 || outcome.status >= 500;
}

bool HttpWorker::waitForRetry(Milliseconds pause) {
    const auto end = Clock::now() + pause;
    std::unique_lock lock(mutex_);
    while (Clock::now() < end) {
        answerExpiredReads(lock);
        // A retry that would fall after the grace is given up at once and not slept for: with 2000
        // ms of grace left, a pause ending in 4000 ms returns false now.
        if (stopping_ && end > graceEnd_) {
            return false;
        }
        auto until = end;
        if (auto deadline = queue_.nextDeadline()) {
            until = std::min(until, *deadline);
        }
        wake_.wait_until(lock, until);
    }
    return true;
}

std::optional<std::string> HttpWorker::reasonToCut(const BackendRequest& request) {
    // A read is cut as soon as the worker stops; a post may run on until graceEnd_.
    if (stopping_ && request.kind == BackendRequest::Kind::Read) {
        return "the client is closing";
    }
    // graceEnd_ is written under this mutex. The mutex is not recursive, so callers must not hold
    // it.
    std::lock_guard lock(mutex_);
    if (stopping_ && Clock::now() >= graceEnd_) {
        return "the client closed before the answer came";
    }
    if (Clock::now() >= request.deadline) {
        return "no answer in time";
    }
    return std::nullopt;
}

void HttpWorker::configure(Exchange& exchange, const BackendRequest& request) {
    std::string gameId;
    std::string gameKey;
    {
        // Copied once per exchange, so new credentials take effect from the next exchange on.
        std::lock_guard lock(credentialsMutex_);
        gameId = gameId_;
        gameKey = gameKey_;
    }
    exchange.url = options_.baseUrl + request.path;
    exchange.addHeader("Accept: application/json");
    if (isHeaderSafe(gameId)) {
        exchange.addHeader("X-Parse-Application-Id: " + gameId);
    }
    if (isHeaderSafe(gameKey)) {
        exchange.addHeader("X-Parse-REST-API-Key: " + gameKey);
    }
    long timeout = static_cast<long>(options_.timeout.count());
    // A read gets the smaller of the two limits: with 4000 ms left and a timeout of 10000, it is
    // 4000.
    if (request.deadline != Clock::time_point::max()) {
        timeout = std::min(timeout, millisecondsUntil(request.deadline));
    }

    // Clears the previous exchange's options, or a read after a post would still carry the post's
    // body settings and go out as a POST.
    curl_->easyReset(easy_);
    curl_->easySetopt(easy_, CURLOPT_URL, exchange.url.c_str());
    curl_->easySetopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which do not suit a process with several
    // threads.
    curl_->easySetopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_->easySetopt(easy_, CURLOPT_TIMEOUT_MS, timeout);
    curl_->easySetopt(easy_, CURLOPT_CONNECTTIMEOUT_MS,
                      std::min(timeout, static_cast<long>(options_.connectTimeout.count())));
    curl_->easySetopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_->easySetopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // A 3xx answer therefore comes back as it is, and exchange() reports it as a failure.
    curl_->easySetopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_->easySetopt(easy_, CURLOPT_ERRORBUFFER, exchange.error);
    curl_->easySetopt(easy_, CURLOPT_WRITEFUNCTION, &collect);
    curl_->easySetopt(easy_, CURLOPT_WRITEDATA, &exchange.outcome.body);
    if (request.isPost()) {
        exchange.addHeader("Content-Type: application/json");
        // A fresh connection: libcurl silently sends a request again when a reused connection
        // turns out dead, and only score posts carry the post id that makes a repeat harmless.
        curl_->easySetopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
        curl_->easySetopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        // libcurl keeps the pointer and copies nothing, so the request has to outlive the
        // exchange; run() holds it until finish() is done.
        curl_->easySetopt(easy_, CURLOPT_POSTFIELDS, request.body.c_str());
    }
    // Set last, when the list is complete, Content-Type included.
    curl_->easySetopt(easy_, CURLOPT_HTTPHEADER, exchange.headers);
}

BackendOutcome HttpWorker::exchange(const BackendRequest& request) {
    if (easy_ == nullptr || multi_ == nullptr) {
        return {false, 0, {}, "no HTTP client"};
    }
    Exchange exchange(*curl_);
    configure(exchange, request);
    curl_->multiAddHandle(multi_, easy_);
    std::optional<CURLcode> result;
    std::optional<std::string> cut;
    // Each round moves the transfer on, looks for its end, then tests for a cut and answers
    // expired reads. It sleeps in multiPoll() only if neither a result nor a cut has come.
    while (!result && !cut) {
        int running = 0;
        curl_->multiPerform(multi_, &running);
        int left = 0;
        while (CURLMsg* message = curl_->multiInfoRead(multi_, &left)) {
            if (message->msg == CURLMSG_DONE) {
                result = message->data.result;
            }
        }
        if (!result) {
            cut = reasonToCut(request);
            // Taken only after reasonToCut() has returned, since that locks the same mutex.
            std::unique_lock lock(mutex_);
            answerExpiredReads(lock);
        }
        if (!result && !cut) {
            curl_->multiPoll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }
    // Detached after a cut as well: this aborts a running transfer and frees easy_ for the next
    // exchange.
    curl_->multiRemoveHandle(multi_, easy_);

    BackendOutcome& outcome = exchange.outcome;
    if (cut) {
        outcome.failure = *cut;
        return outcome;
    }
    curl_->easyGetinfo(easy_, CURLINFO_RESPONSE_CODE, &outcome.status);
    if (*result != CURLE_OK) {
        // A status may have arrived before the transfer failed; 0 marks the answer as incomplete,
        // which worthRetrying() accepts for another try.
        outcome.status = 0;
        outcome.failure = exchange.error[0] != '\0' ? exchange.error : curl_->easyStrerror(*result);
    } else if (outcome.status < 200 || outcome.status > 299) {
        std::string text = ParseReply::errorText(outcome.body);
        outcome.failure = "HTTP " + std::to_string(outcome.status) + (text.empty() ? "" : ": " + text);
    } else {
        outcome.delivered = true;
    }
    return outcome;
}

void HttpWorker::finish(const BackendRequest& request, const BackendOutcome& outcome) {
    // Read once, so that the log line and the callback follow the same answer. A callback begun
    // just before the stop still finishes before the destructor's join() returns.
    const bool closing = stopping_;
    if (!outcome.delivered && !(closing && request.kind == BackendRequest::Kind::Read)) {
        log("backend: " + describe(request) + " failed: " + outcome.failure);
    }
    if (request.onDone && !closing) {
        request.onDone(outcome);
    }
}

// The method and the path without its query.
std::string HttpWorker::describe(const BackendRequest& request) const {
    // Without a '?', find() gives npos and substr() keeps the whole path. A score read shows as
    // "GET /classes/Score".
    return (request.isPost() ? "POST " : "GET ") + request.path.substr(0, request.path.find('?'));
}

}  // namespace platform
