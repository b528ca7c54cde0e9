/*
 * Stores the arguments of each backend call in call order, then notes the call's name in the
 * optional journal. Score reads stay open: fetchScores() only stores its callbacks, and the test
 * settles a read later through answerFetch() or failFetch().
 */
#include "platform/testing/RecordingGameBackend.h"

#include "platform/testing/CallJournal.h"

namespace platform::testing {

void RecordingGameBackend::start(const std::string& gameId, const std::string& gameKey,
                                 const std::string& version) {
    starts.push_back({gameId, gameKey, version});
    record("backend.start");
}

void RecordingGameBackend::logInfo(const std::string& text) {
    infoLines.push_back(text);
    record("backend.logInfo");
}

void RecordingGameBackend::savePlayer() {
    ++saves;
    record("backend.savePlayer");
}

void RecordingGameBackend::logEvent(const std::string& name, const Properties& properties) {
    events.push_back({name, properties});
    record("backend.logEvent");
}

void RecordingGameBackend::submitScore(const std::string& leaderboard, int value,
                                       const std::string& playerName) {
    scores.push_back({leaderboard, value, playerName});
    record("backend.submitScore");
}

void RecordingGameBackend::fetchScores(const std::string& leaderboard, const std::string& timeScope,
                                       ScoresCallback onSuccess, FailureCallback onFailure) {
    // Neither callback runs here, so a caller sees its read as pending until the test acts.
    fetches.push_back({leaderboard, timeScope, std::move(onSuccess), std::move(onFailure)});
    record("backend.fetchScores");
}

void RecordingGameBackend::answerFetch(std::size_t index, const std::vector<ScoreEntry>& entries) {
    // An index without a read makes at() throw std::out_of_range; an empty callback is skipped.
    // The entry stays in the list afterwards, so the same read can be answered again.
    if (auto& callback = fetches.at(index).onSuccess) {
        callback(entries);
    }
}

void RecordingGameBackend::failFetch(std::size_t index, const std::string& message) {
    if (auto& callback = fetches.at(index).onFailure) {
        callback(message);
    }
}

void RecordingGameBackend::record(const char* call) {
    if (journal != nullptr) {
        journal->record(call);
    }
}

}  // namespace platform::testing
