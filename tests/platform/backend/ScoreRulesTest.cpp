#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "tests/platform/backend/ClientUnderTest.h"
#include "tests/platform/backend/ParseStack.h"
#include "tests/platform/backend/ServerTest.h"

// The server's own checks on scores, which hold for any client, also for posts the game itself
// cannot make.
namespace {

using testing_backend::ClientUnderTest;
using testing_backend::ParseStack;

class ScoreRulesTest : public testing_backend::ServerTest {
  protected:
};

TEST_F(ScoreRulesTest, RefusesValuesOutOfRangeOrNotWholeAndUnknownFields) {
    const std::string player = ClientUnderTest::uniqueName("raw");
    const std::vector<nlohmann::json> refused = {
        {{"board", "clasificacion"}, {"player", player}, {"value", 2147483648LL}},
        {{"board", "clasificacion"}, {"player", player}, {"value", -2147483649LL}},
        {{"board", "clasificacion"}, {"player", player}, {"value", 1.5}},
        {{"board", "clasificacion"}, {"player", player}, {"value", "7"}},
        {{"board", "clasificacion"}, {"player", player}, {"value", 7}, {"cheat", true}},
    };
    for (const nlohmann::json& body : refused) {
        EXPECT_GE(stack_->post("classes/Score", body).first, 400) << body.dump();
    }
    EXPECT_EQ(
        stack_->post("classes/Score", {{"board", "tesoros"}, {"player", player}, {"value", INT_MIN}}).first,
        201);
    EXPECT_EQ(stack_->find("classes/Score", {{"player", player}}).size(), 1u);
}

// Requests from this machine without a forwarding header count as the server's own and are not
// limited, so the limit is shown for clients sending from other loopback addresses through a proxy,
// each address on its own (a fresh pair each run, as a bucket lasts a minute).
TEST_F(ScoreRulesTest, LimitsTheScorePostsOfEachClientPerMinute) {
    std::mt19937 random(std::random_device{}());
    auto address = [&] {
        return "127." + std::to_string(1 + random() % 254) + "." + std::to_string(random() % 256) + "." +
               std::to_string(2 + random() % 253);
    };
    const std::string limited = address();
    const nlohmann::json score = {
        {"board", "tesoros"}, {"player", ClientUnderTest::uniqueName("busy")}, {"value", 1}};
    for (int post = 1; post <= 30; ++post) {
        ASSERT_EQ(stack_->post("classes/Score", score, limited).first, 201) << "post " << post;
    }
    auto [status, answer] = stack_->post("classes/Score", score, limited);
    EXPECT_EQ(status, 429);
    EXPECT_EQ(answer.value("error", ""), "Too many score posts, try again later.");
    EXPECT_EQ(stack_->post("classes/Score", score, address()).first, 201);
}

}  // namespace
