#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/backend/GameBackend.h"

namespace platform {

class MainThreadQueue;

// The backend used when no service address is set: it keeps the scores posted during this run in
// memory, so the ranking shows them, and answers through the main-thread queue like the real
// service. Log lines, events and saves have nowhere to go and are dropped.
class OfflineGameBackend : public GameBackend {
  public:
    explicit OfflineGameBackend(MainThreadQueue& mainThread);

    // Places a whole board read before start-up, as if each entry had been posted in turn: sorted
    // once, so a board of a million entries loads at once.
    void preload(const std::string& leaderboard, std::vector<ScoreEntry> entries);

    void start(const std::string& gameId, const std::string& gameKey, const std::string& version) override;
    void logInfo(const std::string& text) override;
    void savePlayer() override;
    void logEvent(const std::string& name, const Properties& properties) override;
    void submitScore(const std::string& leaderboard, int value, const std::string& playerName) override;
    // Every score of the run is in every time scope.
    void fetchScores(const std::string& leaderboard, const std::string& timeScope, ScoresCallback onSuccess,
                     FailureCallback onFailure) override;

  private:
    MainThreadQueue& mainThread_;
    // Per leaderboard, best first; equal values keep the order they were posted in.
    std::map<std::string, std::vector<ScoreEntry>> boards_;
};

}  // namespace platform
