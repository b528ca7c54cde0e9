/*
 * Keeps each leaderboard in memory, sorted best first, so a read is a copy without sorting. Both
 * ways of adding scores restore that order before returning. Reads answer through the main-thread
 * queue, not from inside the call.
 */
#include "platform/backend/OfflineGameBackend.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/app/MainThreadQueue.h"

namespace platform {

OfflineGameBackend::OfflineGameBackend(MainThreadQueue& mainThread) : mainThread_(mainThread) {}

void OfflineGameBackend::start(const std::string&, const std::string&, const std::string&) {}

void OfflineGameBackend::logInfo(const std::string&) {}

void OfflineGameBackend::savePlayer() {}

void OfflineGameBackend::logEvent(const std::string&, const Properties&) {}

void OfflineGameBackend::submitScore(const std::string& leaderboard, int value,
                                     const std::string& playerName) {
    auto& board = boards_[leaderboard];
    // Finds the first entry below the new value, so an equal score lands behind earlier ones:
    // posting 70 to 90, 70, 50 inserts it before 50.
    auto place = std::upper_bound(board.begin(), board.end(), value,
                                  [](int posted, const ScoreEntry& entry) { return posted > entry.value; });
    board.insert(place, ScoreEntry{playerName, value});
}

void OfflineGameBackend::preload(const std::string& leaderboard, std::vector<ScoreEntry> entries) {
    auto& board = boards_[leaderboard];
    if (board.empty()) {
        board = std::move(entries);
    } else {
        board.insert(board.end(), std::make_move_iterator(entries.begin()),
                     std::make_move_iterator(entries.end()));
    }
    // Stability keeps entries already on the board ahead of equal ones loaded now.
    std::stable_sort(board.begin(), board.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.value > b.value; });
}

void OfflineGameBackend::fetchScores(const std::string& leaderboard, const std::string&,
                                     ScoresCallback onSuccess, FailureCallback) {
    // Unlike operator[], find creates no board for an unknown name; the answer is then an empty
    // list through onSuccess.
    auto found = boards_.find(leaderboard);
    std::vector<ScoreEntry> entries = found != boards_.end() ? found->second : std::vector<ScoreEntry>{};
    // The closure owns its copy, so scores submitted before it runs do not change this answer.
    mainThread_.post([entries = std::move(entries), onSuccess = std::move(onSuccess)] {
        if (onSuccess) {
            onSuccess(entries);
        }
    });
}

}  // namespace platform
