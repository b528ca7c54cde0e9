#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/backend/GameBackend.h"

namespace platform::testing {

class CallJournal;

// Keeps every call; score reads wait until the test answers them. Records "backend.start",
// "backend.logInfo", "backend.savePlayer", "backend.logEvent", "backend.submitScore" and
// "backend.fetchScores" in the journal (never the key).
class RecordingGameBackend : public GameBackend {
  public:
    struct Start {
        std::string gameId;
        std::string gameKey;
        std::string version;
    };
    struct Event {
        std::string name;
        Properties properties;
    };
    struct Score {
        std::string leaderboard;
        int value = 0;
        std::string playerName;
    };
    struct Fetch {
        std::string leaderboard;
        std::string timeScope;
        ScoresCallback onSuccess;
        FailureCallback onFailure;
    };

    std::vector<Start> starts;
    std::vector<std::string> infoLines;
    int saves = 0;
    std::vector<Event> events;
    std::vector<Score> scores;
    std::vector<Fetch> fetches;
    CallJournal* journal = nullptr;

    void start(const std::string& gameId, const std::string& gameKey, const std::string& version) override;
    void logInfo(const std::string& text) override;
    void savePlayer() override;
    void logEvent(const std::string& name, const Properties& properties) override;
    void submitScore(const std::string& leaderboard, int value, const std::string& playerName) override;
    void fetchScores(const std::string& leaderboard, const std::string& timeScope, ScoresCallback onSuccess,
                     FailureCallback onFailure) override;

    // Run the success or the failure callback of the read with that index (in call order).
    void answerFetch(std::size_t index, const std::vector<ScoreEntry>& entries);
    void failFetch(std::size_t index, const std::string& message);

  private:
    void record(const char* call);
};

}  // namespace platform::testing
