#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/backend/ScoreEntry.h"

namespace platform {

// The hosted game-backend service as the game uses it. Calls never block; answers arrive on the
// main thread between frames.
class GameBackend {
  public:
    using Property = std::variant<std::string, bool, int>;
    using Properties = std::map<std::string, Property>;
    using ScoresCallback = std::function<void(const std::vector<ScoreEntry>&)>;
    using FailureCallback = std::function<void(const std::string& message)>;

    virtual ~GameBackend() = default;
    virtual void start(const std::string& gameId, const std::string& gameKey, const std::string& version) = 0;
    virtual void logInfo(const std::string& text) = 0;
    // A queued save of the current player record.
    virtual void savePlayer() = 0;
    virtual void logEvent(const std::string& name, const Properties& properties) = 0;
    virtual void submitScore(const std::string& leaderboard, int value, const std::string& playerName) = 0;
    // The entries in rank order, best first; exactly one of the two callbacks runs.
    virtual void fetchScores(const std::string& leaderboard, const std::string& timeScope,
                             ScoresCallback onSuccess, FailureCallback onFailure) = 0;
};

}  // namespace platform
