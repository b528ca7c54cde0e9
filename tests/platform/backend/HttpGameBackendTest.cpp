/*
 * Sends scores, events, log lines and player records through the client, then looks up what the
 * server stored or reads the board back. Tests that inspect the server first call close(), which
 * they rely on to have the queued posts sent, while a read needs no close because it follows the
 * posts in the client's own queue. Records outlive a test, so most lookups use a unique name or
 * device to find only their own. The refusal tests check what the client reports when the server
 * says no.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/HttpGameBackend.h"
#include "tests/platform/backend/ClientUnderTest.h"
#include "tests/platform/backend/ParseStack.h"
#include "tests/platform/backend/ServerTest.h"

// The client against the real Parse Server that the CTest fixture started.
namespace {

using platform::HttpGameBackend;
using platform::ScoreEntry;
using testing_backend::ClientUnderTest;
using testing_backend::ParseStack;

// Reduces the entries to name and value, so one comparison covers content, length and order.
std::vector<std::pair<std::string, int>> rows(const std::vector<ScoreEntry>& entries) {
    std::vector<std::pair<std::string, int>> result;
    for (const auto& entry : entries) {
        result.emplace_back(entry.playerName, entry.value);
    }
    return result;
}

class HttpGameBackendTest : public testing_backend::ServerTest {
  protected:
    // Each call makes a separate client. Tests that look records up by device pass a unique id
    // instead of the shared default.
    std::unique_ptr<ClientUnderTest> client(const std::string& deviceId = "aa:bb:cc:dd:ee:ff") {
        return std::make_unique<ClientUnderTest>(ClientUnderTest::options(stack_->url(), deviceId),
                                                 stack_->gameKey());
    }

    // The log lines the client wrote, none of which may show the key.
    void expectNoKeyIn(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find(stack_->gameKey()), std::string::npos) << line;
        }
    }
};

// This test owns the top of the boards: values this high come from nowhere else, and an earlier
// run's are cleared first.
TEST_F(HttpGameBackendTest, ReadsBackTheBestTenFirstWithTiesInPostOrderAndBoardsApart) {
    // The range reaches well below the lowest value posted here, INT_MAX - 110, so no leftover can
    // take a place among the ten.
    stack_->remove("classes/Score", {{"value", {{"$gte", INT_MAX - 1000}}}});
    auto game = client();
    const std::string tieFirst = ClientUnderTest::uniqueName("tie-first");
    const std::string tieSecond = ClientUnderTest::uniqueName("tie-second");
    std::vector<std::pair<std::string, int>> posted;
    // Posted from worst to best, so a board returned in posting order would fail. Rank 11 lands at
    // index 0 with INT_MAX - 110 and rank 0 at index 11 with INT_MAX, which is why the expected
    // list reads posted[11 - rank].
    for (int rank = 11; rank >= 0; --rank) {
        posted.emplace_back(ClientUnderTest::uniqueName("rank" + std::to_string(rank)), INT_MAX - 10 * rank);
    }
    // INT_MAX - 45 falls between rank 4 at -40 and rank 5 at -50, so the tied pair belongs in the
    // middle of the list.
    posted.emplace_back(tieFirst, INT_MAX - 45);
    posted.emplace_back(tieSecond, INT_MAX - 45);
    for (const auto& [player, value] : posted) {
        game->backend().submitScore("clasificacion", value, player);
    }
    // As high as the best score of the board under test, so it would show up near the top if the
    // boards were mixed.
    game->backend().submitScore("tesoros", INT_MAX, ClientUnderTest::uniqueName("other-board"));

    auto read = game->read("clasificacion");
    ASSERT_TRUE(read.entries) << read.failure.value_or("no answer");
    std::vector<std::pair<std::string, int>> expected;
    // Five ranks, the two tied and three more ranks make ten. Ranks 8 to 11 were posted as well
    // and must be cut off.
    for (int rank = 0; rank <= 4; ++rank) {
        expected.emplace_back(posted[11 - rank]);
    }
    expected.emplace_back(tieFirst, INT_MAX - 45);
    expected.emplace_back(tieSecond, INT_MAX - 45);
    for (int rank = 5; rank <= 7; ++rank) {
        expected.emplace_back(posted[11 - rank]);
    }
    EXPECT_EQ(rows(*read.entries), expected);
    EXPECT_EQ(read.answers, 1);
    expectNoKeyIn(game->logLines());
}

TEST_F(HttpGameBackendTest, KeepsAnEventWithBothPropertiesAsText) {
    auto game = client();
    const std::string item = ClientUnderTest::uniqueName("Jarron");
    // One event carries a boolean and the other a number next to the text, to cover both
    // conversions.
    game->backend().logEvent("Tesoros", {{"item", item}, {"encontrado", true}});
    game->backend().logEvent("Tesoros", {{"item", item}, {"veces", 3}});
    game->close();

    auto events = stack_->find("classes/Event", {{"name", "Tesoros"}});
    std::vector<nlohmann::json> mine;
    // Events of earlier runs share the name, so the unique item picks out this run's two. The copy
    // keeps the order of find, which the checks below take to be posting order.
    std::copy_if(events.begin(), events.end(), std::back_inserter(mine),
                 [&](const nlohmann::json& event) { return event["dimensions"].value("item", "") == item; });
    ASSERT_EQ(mine.size(), 2u);
    // JSON comparison is strict about types: the string "true" does not equal the boolean, so this
    // fails if the value was stored unconverted.
    EXPECT_EQ(mine[0]["dimensions"], (nlohmann::json{{"item", item}, {"encontrado", "true"}}));
    EXPECT_EQ(mine[1]["dimensions"], (nlohmann::json{{"item", item}, {"veces", "3"}}));
}

TEST_F(HttpGameBackendTest, KeepsTheLogLineWithDeviceAndVersion) {
    // The device is the search key below, and being unique it makes the expected count exactly
    // one.
    const std::string device = ClientUnderTest::uniqueName("device");
    auto game = client(device);
    game->backend().logInfo("Juego detenido");
    game->close();

    auto lines = stack_->find("classes/LogLine", {{"device", device}});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["text"], "Juego detenido");
    EXPECT_EQ(lines[0]["version"], "1.0");
}

TEST_F(HttpGameBackendTest, TwoSavesOfThePlayerLeaveOneRecord) {
    const std::string device = ClientUnderTest::uniqueName("device");
    auto game = client(device);
    game->backend().savePlayer();
    game->backend().savePlayer();
    game->close();

    // The id is computed from the game and the device, so both saves carry the same one. The test
    // derives it by the same function to find the record.
    const std::string id = HttpGameBackend::installationIdFor(ParseStack::gameId(), device);
    auto records = stack_->find("installations", {{"installationId", id}});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["appVersion"], "1.0");
    EXPECT_EQ(records[0]["installationId"], id);
}

// What the client can send wrong is refused by the server and told in one line, without the key.
TEST_F(HttpGameBackendTest, RefusedScoresAreReportedInOneLineWithoutTheKey) {
    struct Case {
        std::string board;
        std::string player;
    };
    // The first case spoils the board name and the other two the player name; the value 10 is the
    // same throughout.
    const std::vector<Case> cases = {
        {"semanal", "aa:bb"},
        {"clasificacion", ""},
        {"tesoros", std::string(65, 'x')},
    };
    for (const Case& c : cases) {
        auto game = client();
        game->backend().submitScore(c.board, 10, c.player);
        // Closing first means the refusal has been received and logged before the lines are read.
        game->close();
        auto lines = game->logLines();
        // Exactly one line also shows that the refusal is not retried, since a retry is logged
        // with a line of its own.
        ASSERT_EQ(lines.size(), 1u) << c.board << " / " << c.player;
        EXPECT_NE(lines[0].find("POST /classes/Score failed: HTTP 400: 142"), std::string::npos) << lines[0];
        expectNoKeyIn(lines);
        // These names are not unique, so a record accepted in an earlier run would fail this check
        // too.
        EXPECT_TRUE(stack_->find("classes/Score", {{"board", c.board}, {"player", c.player}}).empty());
    }
}

TEST_F(HttpGameBackendTest, AWrongKeyRunsTheFailureCallbackOnce) {
    ClientUnderTest game(ClientUnderTest::options(stack_->url(), "aa:bb"), "WrongKey12345678");
    auto read = game.read("clasificacion");
    // Counts the callbacks that ran, so a failure reported twice, or followed by a success, would
    // show here.
    EXPECT_EQ(read.answers, 1);
    ASSERT_TRUE(read.failure);
    EXPECT_NE(read.failure->find("HTTP 403"), std::string::npos) << *read.failure;
}

}  // namespace
