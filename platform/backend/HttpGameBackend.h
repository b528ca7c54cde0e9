#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "platform/backend/GameBackend.h"

namespace platform {

class CurlLibrary;
class HttpWorker;
class MainThreadQueue;

// The client of the game's online service, a Parse Server, over its REST API. Calls only queue a
// request and never wait; requests go out one at a time in call order on a worker thread, and the
// answers of score reads arrive through the main-thread queue. Every request carries the headers
// X-Parse-Application-Id (the game identifier) and X-Parse-REST-API-Key (the game key):
//   submitScore  POST {mount}/classes/Score {"board", "player", "value", "postId"}, postId a random
//                UUID made for the post; a post that got no answer, a 5xx or a 429 is tried again
//                with the same body for as long as the client runs, and the server's "duplicate
//                value" (137, the post id stored once under a unique index) means an earlier try
//                was stored
//   fetchScores  GET  {mount}/classes/Score?where={"board":…}&order=-value,createdAt&limit=10
//                &keys=player,value, the rows in the order received; "allTime" is the one scope
//   logEvent     POST {mount}/events/{name} {"dimensions": {...}}, every property as text
//   logInfo      POST {mount}/classes/LogLine {"text", "device", "version"}
//   savePlayer   POST {mount}/installations, the player's record under an installationId made
//                from the device identifier, so every save updates the same record
class HttpGameBackend : public GameBackend {
  public:
    // Receives one line per failed request (on the worker thread) and per refused setting (on the
    // caller's). Lines name the request, never the key.
    using LogSink = std::function<void(const std::string& line)>;
    using Milliseconds = std::chrono::milliseconds;

    struct Options {
        std::string baseUrl;   // the server's mount, e.g. http://127.0.0.1:1337/parse
        std::string deviceId;  // the device identifier, for log lines and the player's record
        Milliseconds timeout{10000};
        Milliseconds connectTimeout{3000};
        // A score read is answered within this time of the call, however busy the queue is.
        Milliseconds readDeadline{6000};
        // At destruction, posts still queued (the exit's log line and save) may go out for this long.
        Milliseconds exitGrace{2000};
        std::size_t queueCapacity = 64;
        Milliseconds firstRetryPause{500};
        Milliseconds longestRetryPause{10000};
        LogSink log;  // standard error when empty
    };

    // Sends through the given libcurl (CurlLibrary::load), which it keeps loaded while it runs.
    HttpGameBackend(MainThreadQueue& mainThread, std::shared_ptr<const CurlLibrary> curl, Options options);
    // Waiting reads are dropped unanswered; nothing is posted to the main thread afterwards.
    ~HttpGameBackend() override;
    HttpGameBackend(const HttpGameBackend&) = delete;
    HttpGameBackend& operator=(const HttpGameBackend&) = delete;

    // Keeps the identifier, key and version for every later request; sends nothing itself.
    void start(const std::string& gameId, const std::string& gameKey, const std::string& version) override;
    void logInfo(const std::string& text) override;
    void savePlayer() override;
    void logEvent(const std::string& name, const Properties& properties) override;
    void submitScore(const std::string& leaderboard, int value, const std::string& playerName) override;
    void fetchScores(const std::string& leaderboard, const std::string& timeScope, ScoresCallback onSuccess,
                     FailureCallback onFailure) override;

    // The key travels in a header, so it may only go to an https address or to this machine over http.
    // The address is read by libcurl's own parser, as the requests will be.
    static bool isSecureAddress(const CurlLibrary& curl, const std::string& url);
    // The player record's installationId for this game and device.
    static std::string installationIdFor(const std::string& gameId, const std::string& deviceId);

  private:
    void postFailure(FailureCallback onFailure, std::string message);

    MainThreadQueue& mainThread_;
    Options options_;
    std::string gameId_;
    std::string version_;
    std::mt19937_64 postIds_;
    bool warnedNoDevice_ = false;
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace platform
