#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/GameBackend.h"

namespace platform {

class MainThreadQueue;

// The client of the hosted game service, over HTTP(S) with libcurl on a worker thread of its own.
// Calls only queue a request; requests go out one at a time in call order and the answers of score
// reads are posted to the main-thread queue. Every request is tried once: a score post that timed out
// is never sent again, so a score can't be counted twice. Certificates are always checked.
//
// The protocol, JSON both ways, every request carrying the headers X-Game-Id and X-Game-Key:
//   POST {base}/v1/start          {"game", "version"}
//   POST {base}/v1/log            {"text"}
//   POST {base}/v1/save           {"game", "version"}
//   POST {base}/v1/event          {"name", "properties": {...}}
//   POST {base}/v1/scores/{board} {"player", "value"}
//   GET  {base}/v1/scores/{board}?scope={scope} -> [{"player", "value"}, ...] best first
class HttpGameBackend : public GameBackend {
  public:
    // Receives one line per failed request (on the worker thread) and per refused setting (on the caller's).
    // Lines name the request, never the key.
    using LogSink = std::function<void(const std::string& line)>;

    struct Options {
        std::string baseUrl;
        std::chrono::milliseconds timeout{10000};
        LogSink log;  // standard error when empty
    };

    HttpGameBackend(MainThreadQueue& mainThread, Options options);
    // Requests not yet sent are dropped and a running one is cut short; nothing is posted afterwards.
    ~HttpGameBackend() override;
    HttpGameBackend(const HttpGameBackend&) = delete;
    HttpGameBackend& operator=(const HttpGameBackend&) = delete;

    void start(const std::string& gameId, const std::string& gameKey, const std::string& version) override;
    void logInfo(const std::string& text) override;
    void savePlayer() override;
    void logEvent(const std::string& name, const Properties& properties) override;
    void submitScore(const std::string& leaderboard, int value, const std::string& playerName) override;
    void fetchScores(const std::string& leaderboard, const std::string& timeScope, ScoresCallback onSuccess,
                     FailureCallback onFailure) override;

    // The key travels in a header, so it may only go to an https address or to this machine over http.
    static bool isSecureAddress(const std::string& url);

  private:
    struct Request;
    struct Worker;

    void post(const std::string& path, std::string body);

    MainThreadQueue& mainThread_;
    std::string gameId_;
    std::string gameKey_;
    std::string version_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform
