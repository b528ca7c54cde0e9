/*
 * Exercises the backend that keeps scores in memory, with no server involved. A fetch does not
 * answer directly: the callback waits in the main thread queue until drain() runs it, so a test
 * sees a result only after draining. The cases cover ranking, ties, preloaded boards, empty boards
 * and the moment at which an answer is fixed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "platform/app/MainThreadQueue.h"
#include "platform/backend/OfflineGameBackend.h"

namespace {

using platform::ScoreEntry;

std::vector<std::pair<std::string, int>> rows(const std::vector<ScoreEntry>& entries) {
    std::vector<std::pair<std::string, int>> result;
    for (const auto& entry : entries) {
        result.emplace_back(entry.playerName, entry.value);
    }
    return result;
}

class OfflineGameBackendTest : public ::testing::Test {
  protected:
    // Fetches a board and returns what the success callback received once the queue was drained.
    std::optional<std::vector<ScoreEntry>> fetch(const std::string& board) {
        std::optional<std::vector<ScoreEntry>> received;
        bool failed = false;
        // The callbacks hold references to the locals above, which is sound because the queue is
        // drained before this function returns.
        backend.fetchScores(
            board, "allTime", [&](const std::vector<ScoreEntry>& entries) { received = entries; },
            [&](const std::string&) { failed = true; });
        EXPECT_FALSE(received.has_value()) << "answers wait for the main thread";
        mainThread.drain();
        EXPECT_FALSE(failed);
        // Empty when the success callback never ran, which is different from a received list with
        // no entries; the tests check for the first before looking at the second.
        return received;
    }

    // Declared before the backend, which is built with a reference to it: members are constructed
    // in this order and destroyed in reverse.
    platform::MainThreadQueue mainThread;
    platform::OfflineGameBackend backend{mainThread};
};

TEST_F(OfflineGameBackendTest, RanksThisRunsScoresBestFirstWithTiesInPostingOrder) {
    backend.start("game", "key", "1.0");
    // The two scores of 300 are separated by a better one and by another board's post, and must
    // still come out in the order posted. The zero score is ranked last, not dropped.
    backend.submitScore("clasificacion", 300, "aa:bb");
    backend.submitScore("clasificacion", 900, "cc:dd");
    backend.submitScore("tesoros", 4, "aa:bb");
    backend.submitScore("clasificacion", 300, "ee:ff");
    backend.submitScore("clasificacion", 0, "");

    auto ranking = fetch("clasificacion");
    ASSERT_TRUE(ranking.has_value());
    EXPECT_EQ(rows(*ranking), (std::vector<std::pair<std::string, int>>{
                                  {"cc:dd", 900}, {"aa:bb", 300}, {"ee:ff", 300}, {"", 0}}));
    auto treasures = fetch("tesoros");
    ASSERT_TRUE(treasures.has_value());
    EXPECT_EQ(rows(*treasures), (std::vector<std::pair<std::string, int>>{{"aa:bb", 4}}));
}

TEST_F(OfflineGameBackendTest, PreloadedBoardRanksAsIfPostedInTurnAndTakesLaterPosts) {
    backend.submitScore("clasificacion", 300, "first");
    // The list is not in rank order. Taken in turn after "first" and before "last", it gives c
    // with 900, then first, b and last with 300, then a and d with 100.
    backend.preload("clasificacion", {{"a", 100}, {"b", 300}, {"c", 900}, {"d", 100}});
    backend.submitScore("clasificacion", 300, "last");

    auto ranking = fetch("clasificacion");
    ASSERT_TRUE(ranking.has_value());
    EXPECT_EQ(rows(*ranking),
              (std::vector<std::pair<std::string, int>>{
                  {"c", 900}, {"first", 300}, {"b", 300}, {"last", 300}, {"a", 100}, {"d", 100}}));
}

TEST_F(OfflineGameBackendTest, BoardWithoutScoresAnswersAnEmptyList) {
    // None of these three calls may create a score, so the board stays without entries.
    backend.logInfo("Juego detenido");
    backend.savePlayer();
    backend.logEvent("Tesoros", {{"item", std::string("Hacha")}, {"encontrado", true}});

    auto ranking = fetch("clasificacion");
    ASSERT_TRUE(ranking.has_value());
    EXPECT_TRUE(ranking->empty());
}

TEST_F(OfflineGameBackendTest, AnswerHoldsTheScoresKnownWhenAsked) {
    backend.submitScore("clasificacion", 10, "a");
    std::vector<ScoreEntry> received;
    // Called directly because the fetch helper drains at once, and here a post has to come between
    // the question and the answer.
    backend.fetchScores(
        "clasificacion", "allTime", [&](const std::vector<ScoreEntry>& entries) { received = entries; },
        [](const std::string&) {});
    backend.submitScore("clasificacion", 20, "b");
    mainThread.drain();
    // The score of 20 would rank first if the board were read at drain time; its absence shows
    // that the answer was fixed when fetchScores was called.
    EXPECT_EQ(rows(received), (std::vector<std::pair<std::string, int>>{{"a", 10}}));
}

}  // namespace
