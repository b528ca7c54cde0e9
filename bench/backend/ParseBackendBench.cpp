/*
 * Measures a running Parse Server in two ways, both against the one fixture that gives the URL and
 * the game key. The read goes through the game's own backend client, whose answer is awaited by
 * draining the main-thread queue. The posts skip that client and drive libcurl directly, one
 * handle per benchmark thread. A read that does not bring ten rows, or a post that is not stored,
 * marks the run as an error instead of giving a time.
 */
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/MainThreadQueue.h"
#include "platform/backend/CurlLibrary.h"
#include "platform/backend/HttpGameBackend.h"
#include "platform/backend/Uuid.h"
#include "tests/platform/backend/ParseStack.h"

// The ranking on one Parse Server instance over the rows bench/backend/run.sh put in PostgreSQL:
// the top-ten read as the game makes it (through the client, answer on the main thread), and score
// posts as the game sends them (each with its post id), from several clients at once.
namespace {

using testing_backend::ParseStack;

// Built on the first call and then shared; initialisation of a function's static is thread-safe,
// so the eight posting threads may all arrive here at once.
const ParseStack& stack() {
    static const ParseStack fixture = ParseStack::fromFixture();
    return fixture;
}

void TopTenRead(benchmark::State& state) {
    platform::MainThreadQueue mainThread;
    platform::HttpGameBackend::Options options;
    options.baseUrl = stack().url();
    platform::HttpGameBackend backend(mainThread, platform::CurlLibrary::load(), options);
    backend.start(ParseStack::gameId(), stack().gameKey(), "1.0");
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bool answered = false;
        std::size_t rows = 0;
        backend.fetchScores(
            "clasificacion", "allTime",
            [&](const std::vector<platform::ScoreEntry>& entries) {
                rows = entries.size();
                answered = true;
            },
            [&](const std::string& message) { throw std::runtime_error(message); });
        // The callbacks write plain locals without a lock because they run inside drain() on this
        // thread. The loop must keep draining, or the answer would stay in the queue.
        while (!answered) {
            mainThread.drain();
            std::this_thread::yield();
        }
        if (rows != 10) {
            state.SkipWithError("the read did not bring ten rows");
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// Returning the full byte count tells libcurl the body was consumed; a smaller count would abort
// the transfer. Without a callback libcurl would print each reply to stdout.
std::size_t discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// Each thread is one client posting one score after the other on a kept-alive connection.
void ScorePosts(benchmark::State& state) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    // The thread index keeps the seeds apart even if random_device gives every thread the same
    // value.
    std::mt19937_64 ids(std::random_device{}() + state.thread_index());
    const std::string url = stack().url() + "/classes/Score";
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &discard);
    const std::vector<std::string> lines = {"X-Parse-Application-Id: " + std::string(ParseStack::gameId()),
                                            "X-Parse-REST-API-Key: " + stack().gameKey(),
                                            "Content-Type: application/json"};
    // libcurl keeps only the pointer to this list, so it has to live until the last perform and is
    // freed after the loop.
    curl_slist* headers = nullptr;
    for (const auto& line : lines) {
        headers = curl_slist_append(headers, line.c_str());
    }
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers);
    for (auto _ : state) {
        const std::string body =
            R"({"board":"clasificacion","player":"bench-poster","value":1234,"postId":")" +
            platform::Uuid::random(ids) + "\"}";
        // Makes the request a POST and copies the body, which is destroyed at the end of each
        // iteration.
        curl_easy_setopt(curl.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
        CURLcode result = curl_easy_perform(curl.get());
        long status = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK || status != 201) {
            state.SkipWithError("a score post was not stored");
            break;
        }
    }
    curl_slist_free_all(headers);
    state.SetItemsProcessed(state.iterations());
}

// Needs at least one value. For 500 values the index is 0.99 * 500 = 495, the 496th smallest, so
// four are larger or equal.
double percentile99(const std::vector<double>& values) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1,
                           static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size())))];
}

}  // namespace

// 500 reads, each timed alone; the repetitions give the median and the 99th percentile.
BENCHMARK(TopTenRead)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(500)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", percentile99);
// Iterations are per thread, so a run sends 8 * 250 = 2,000 posts. Wall time is used because a
// client mostly waits for the server, which CPU time would not show.
BENCHMARK(ScorePosts)->Threads(8)->Iterations(250)->UseRealTime()->Unit(benchmark::kMillisecond);
