/*
 * Posts scores that differ from a valid one in a single field and checks the refusal, then counts
 * what was stored under a player name made for the run. Valid bodies come from score(), which
 * draws a new post id at each call, so a duplicate arises only where a test posts the same body
 * twice. The test of the row limit writes its rows straight into the database with SQL and uses
 * the server only to read them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "platform/backend/Uuid.h"
#include "tests/platform/backend/ClientUnderTest.h"
#include "tests/platform/backend/ParseStack.h"
#include "tests/platform/backend/PsqlSession.h"
#include "tests/platform/backend/ServerTest.h"

// The server's own checks on scores, which hold for any client, also for posts the game itself
// cannot make. A refusal is told by its status and Parse's code, so a crash (500) never passes for
// one.
namespace {

using testing_backend::ClientUnderTest;
using testing_backend::ParseStack;
using testing_backend::PsqlSession;

constexpr long kRefused = 400;
constexpr int kValidationError = 142;
constexpr int kInvalidJson = 107;
constexpr int kDuplicateValue = 137;

class ScoreRulesTest : public testing_backend::ServerTest {
  protected:
    std::string newPostId() { return platform::Uuid::random(ids_); }
    // The value is any JSON, not an int, so that texts, fractions and numbers beyond 32 bits can
    // be posted too.
    nlohmann::json score(const std::string& player, const nlohmann::json& value) {
        return {{"board", "tesoros"}, {"player", player}, {"value", value}, {"postId", newPostId()}};
    }

    // Seeded anew in each run: a fixed seed would repeat the post ids of an earlier run, and a
    // database that still held those rows would refuse valid scores as duplicates.
    std::mt19937_64 ids_{std::random_device{}()};
};

TEST_F(ScoreRulesTest, RefusesAnyScoreButAWholeValueOnAKnownBoardFromADeviceNameWithItsPostId) {
    const std::string player = ClientUnderTest::uniqueName("raw");
    struct Case {
        const char* what;
        nlohmann::json body;
        int code;
    };
    // Sets one field of a valid score, replacing it, as with "player", or adding it, as with
    // "cheat".
    auto with = [&](const char* field, const nlohmann::json& value) {
        nlohmann::json body = score(player, 7);
        body[field] = value;
        return body;
    };
    auto without = [&](const char* field) {
        nlohmann::json body = score(player, 7);
        body.erase(field);
        return body;
    };
    // The two range rows lie one step outside a 32-bit int, whose limits are -2147483648 and
    // 2147483647. The NUL row gives its length, 5, to keep what follows the NUL, and expects the
    // code for invalid JSON, unlike the other rows.
    const std::vector<Case> cases = {
        {"value over the 32-bit range", score(player, 2147483648LL), kValidationError},
        {"value under the 32-bit range", score(player, -2147483649LL), kValidationError},
        {"value not whole", score(player, 1.5), kValidationError},
        {"value as text", score(player, "7"), kValidationError},
        {"unknown board", with("board", "semanal"), kValidationError},
        {"unknown field", with("cheat", true), kValidationError},
        {"an ACL that hides the row", with("ACL", nlohmann::json::object()), kValidationError},
        {"no post id", without("postId"), kValidationError},
        {"a post id that is no UUID", with("postId", "1234"), kValidationError},
        {"no player", without("player"), kValidationError},
        {"empty name", with("player", ""), kValidationError},
        {"name over 64 characters", with("player", std::string(65, 'x')), kValidationError},
        {"whitespace-only name", with("player", "   "), kValidationError},
        {"newline in the name", with("player", "aa\nbb"), kValidationError},
        {"control character in the name", with("player", "aa\x1b[31m"), kValidationError},
        {"bidirectional override in the name", with("player", "aa\u202Ebb"), kValidationError},
        {"zero-width space in the name", with("player", "aa\u200Bbb"), kValidationError},
        {"NUL in the name", with("player", std::string("aa\0bb", 5)), kInvalidJson},
    };
    for (const Case& c : cases) {
        auto [status, answer] = stack_->post("classes/Score", c.body);
        EXPECT_EQ(status, kRefused) << c.what << ": " << answer.dump();
        EXPECT_EQ(answer.value("code", 0), c.code) << c.what << ": " << answer.dump();
    }
    EXPECT_TRUE(stack_->find("classes/Score", {{"player", player}}).empty());
    EXPECT_EQ(stack_->post("classes/Score", score(player, INT_MIN)).first, 201);
    // A name with colons, shaped like a hardware address, is valid. It replaces the player, so
    // this row is not in the count below, which finds only the INT_MIN score.
    EXPECT_EQ(stack_->post("classes/Score", with("player", "a4:5e:60:c2:1f:09")).first, 201);
    EXPECT_EQ(stack_->find("classes/Score", {{"player", player}}).size(), 1u);
}

// A retry that meets its post id is told so and stores nothing more; readers never see the ids.
TEST_F(ScoreRulesTest, APostIdIsStoredOnceAndNotShownToReaders) {
    const std::string player = ClientUnderTest::uniqueName("twice");
    // Kept in a variable because a second call of score() would draw another post id, and the
    // repeat would then be stored as a new score.
    const nlohmann::json body = score(player, 40);
    EXPECT_EQ(stack_->post("classes/Score", body).first, 201);
    auto [status, answer] = stack_->post("classes/Score", body);
    EXPECT_EQ(status, kRefused);
    EXPECT_EQ(answer.value("code", 0), kDuplicateValue) << answer.dump();
    ASSERT_EQ(stack_->find("classes/Score", {{"player", player}}).size(), 1u);

    auto [readStatus, read] = stack_->send(
        "classes/Score?where=" + ParseStack::escape(nlohmann::json{{"player", player}}.dump()), "");
    // Stops here when the row is missing, since the lines below index the first result.
    ASSERT_EQ(readStatus, 200) << read.dump();
    ASSERT_EQ(read["results"].size(), 1u);
    EXPECT_EQ(read["results"][0]["value"], 40);
    EXPECT_FALSE(read["results"][0].contains("postId")) << read.dump();
}

// However many rows a client asks for, an answer holds at most a hundred.
TEST_F(ScoreRulesTest, AReadAnswersAtMostAHundredRows) {
    const std::string player = ClientUnderTest::uniqueName("many");
    // One statement makes 150 rows. Each objectId is the first 10 hex digits of an MD5 over the
    // player and the row number, so it differs from row to row. The name is pasted into SQL
    // literals and must therefore hold no single quote.
    PsqlSession::run(
        *stack_,
        "INSERT INTO \"Score\" (\"objectId\", \"createdAt\", \"updatedAt\", board, player, value) "
        "SELECT substr(md5('" +
            player + "' || i), 1, 10), now(), now(), 'tesoros', '" + player +
            "', i FROM generate_series(1, 150) AS i;");
    auto [status, answer] = stack_->send(
        "classes/Score?limit=10000000&where=" + ParseStack::escape(nlohmann::json{{"player", player}}.dump()),
        "");
    ASSERT_EQ(status, 200) << answer.dump();
    // The where clause matches 150 rows and the request allows ten million, so only the server's
    // own cap can bring the answer to 100.
    EXPECT_EQ(answer["results"].size(), 100u);
}

}  // namespace
