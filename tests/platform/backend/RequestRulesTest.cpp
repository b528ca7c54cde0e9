/*
 * Sends requests to the fixture's server and checks how it refuses them. Each test fills a table
 * of refusals, which expectRefused sends one by one through stack_, comparing status and code.
 * Each test then sends requests within the bounds and expects them to succeed, so a server that
 * refused everything would fail too. Where a test counts stored rows, it looks them up by a name
 * made for that run, which keeps rows from other runs out of the count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/HttpGameBackend.h"
#include "tests/platform/backend/ClientUnderTest.h"
#include "tests/platform/backend/ParseStack.h"
#include "tests/platform/backend/ServerTest.h"

// What the server takes from a client besides scores: short log lines, short events and the
// player's record, each with the game's own fields only; and what it refuses of any request before
// it reaches Parse Server: large or deep bodies, long queries, NUL characters. Each refusal is told
// by its status and Parse's code.
namespace {

using testing_backend::ClientUnderTest;
using testing_backend::ParseStack;

// Parse's error codes, as the answer's JSON body carries them beside the HTTP status. The two are
// checked apart because they do not map one to one: here 107 comes with 400 and with 414, and 400
// comes with 107 and with 142.
constexpr int kValidationError = 142;
constexpr int kInvalidJson = 107;
constexpr int kObjectTooLarge = 116;

// One request and the refusal it must meet. The tables fill it by position, so the order of the
// members must stay as it is.
struct Refusal {
    const char* what;
    std::string target;  // after the mount, with its query
    std::string body;    // POSTed as it stands when not empty
    long status;
    int code;
};

// Balanced brackets, so nested(2) is "[[]]": well-formed JSON at any depth, which leaves the depth
// alone as the reason to refuse it.
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Builds a query by a list of players: inList(2) gives {"player":{"$in":["p0","p1"]}}.
std::string inList(int items) {
    nlohmann::json values = nlohmann::json::array();
    for (int item = 0; item < items; ++item) {
        values.push_back("p" + std::to_string(item));
    }
    return nlohmann::json{{"player", {{"$in", values}}}}.dump();
}

class RequestRulesTest : public testing_backend::ServerTest {
  protected:
    // Uses EXPECT, not ASSERT, so one wrong row does not hide the rows after it. An answer without
    // a code reads as 0, which matches none of the expected codes.
    void expectRefused(const std::vector<Refusal>& cases) {
        for (const Refusal& c : cases) {
            auto [status, answer] = stack_->send(c.target, c.body);
            EXPECT_EQ(status, c.status) << c.what << ": " << answer.dump();
            EXPECT_EQ(answer.value("code", 0), c.code) << c.what << ": " << answer.dump();
        }
    }
    // The dump escapes control characters, so a NUL or a line break in the text travels as a JSON
    // escape and the body stays valid JSON.
    std::string logLine(const std::string& text, const std::string& device) {
        return nlohmann::json{{"text", text}, {"device", device}, {"version", "1.0"}}.dump();
    }
};

TEST_F(RequestRulesTest, RefusesLargeDeepOrNulCarryingRequestsBeforeParseSeesThem) {
    // What follows this prefix goes through escape, since the braces, quotes and $ of a JSON query
    // cannot stand in a URL as they are.
    const std::string where = "classes/Score?where=";
    // Rows are built to break one bound at a time. The 16 KB text is over the limit only through
    // the JSON around it. The list of 101 items must give 400, not 414, so it is its count that is
    // refused; the query over 2 KB lists just 80 items, so there it is the length. The NUL text
    // passes its length, 3, because a plain literal would end at the NUL.
    expectRefused({
        {"a 10 MB log line", "classes/LogLine", logLine(std::string(10 << 20, 'x'), "aa"), 413,
         kObjectTooLarge},
        {"a body just over 16 KB", "classes/LogLine", logLine(std::string(16 * 1024, 'x'), "aa"), 413,
         kObjectTooLarge},
        {"JSON nested 5,000 deep", "classes/Score", nested(5000), 400, kInvalidJson},
        {"JSON nested 9 deep", "classes/Score", nested(9), 400, kInvalidJson},
        {"not JSON", "classes/Score", "{\"board\":", 400, kInvalidJson},
        {"$in with 100,001 items in a body", "classes/Score",
         "{\"_method\":\"GET\",\"where\":" + inList(100001) + "}", 413, kObjectTooLarge},
        {"$in with 101 items in the query", where + ParseStack::escape(inList(101)), "", 400, kInvalidJson},
        {"a query over 2 KB", where + ParseStack::escape(inList(80)) + "&x=" + std::string(2100, 'y'), "",
         414, kInvalidJson},
        {"NUL in a query value", where + ParseStack::escape(R"({"board":"tesoros\u0000"})"), "", 400,
         kInvalidJson},
        {"NUL in a log line", "classes/LogLine", logLine(std::string("a\0b", 3), "aa"), 400, kInvalidJson},
        {"NUL in a field name", "classes/Score", R"({"bo\u0000ard":"tesoros"})", 400, kInvalidJson},
    });
    // Within the bounds the same routes answer.
    auto [status, answer] = stack_->send(where + ParseStack::escape(inList(100)), "");
    // 100 items pass where 101 were refused above, which fixes the bound from both sides.
    EXPECT_EQ(status, 200) << answer.dump();
}

TEST_F(RequestRulesTest, KeepsOnlyShortPrintableLogLinesWithTheGamesFields) {
    const std::string device = ClientUnderTest::uniqueName("lines");
    // Parsed back from a valid line so that the one added field is the only thing wrong with the
    // body.
    nlohmann::json withAcl = nlohmann::json::parse(logLine("Juego detenido", device));
    withAcl["ACL"] = nlohmann::json::object();
    nlohmann::json withExtra = nlohmann::json::parse(logLine("Juego detenido", device));
    withExtra["level"] = "debug";
    expectRefused({
        {"a text over 200 characters", "classes/LogLine", logLine(std::string(201, 'x'), device), 400,
         kValidationError},
        {"an empty text", "classes/LogLine", logLine("", device), 400, kValidationError},
        {"a second line", "classes/LogLine", logLine("Juego\nfalso", device), 400, kValidationError},
        {"a bidirectional override", "classes/LogLine", logLine("Juego \u202Eodinetde", device), 400,
         kValidationError},
        {"a device that is no identifier", "classes/LogLine", logLine("Juego detenido", "aa bb"), 400,
         kValidationError},
        {"an ACL", "classes/LogLine", withAcl.dump(), 400, kValidationError},
        {"another field", "classes/LogLine", withExtra.dump(), 400, kValidationError},
    });
    // 200 characters is the longest text taken; the table above refuses 201.
    EXPECT_EQ(stack_->send("classes/LogLine", logLine(std::string(200, 'x'), device)).first, 201);
    EXPECT_EQ(stack_->send("classes/LogLine", logLine("Juego detenido", "")).first, 201);
    // Just the line of 200 characters is found: the refused lines left nothing under this device,
    // and the line before was sent with an empty device, which the server accepts.
    EXPECT_EQ(stack_->find("classes/LogLine", {{"device", device}}).size(), 1u);
}

TEST_F(RequestRulesTest, KeepsOnlyEventsWithAShortNameAndAFewShortDimensions) {
    const std::string item = ClientUnderTest::uniqueName("Jarron");
    // The event's name travels in the path and the body holds only the dimensions, so
    // event({{"item", "x"}}) gives {"dimensions":{"item":"x"}}.
    auto event = [](const nlohmann::json& dimensions) {
        return nlohmann::json{{"dimensions", dimensions}}.dump();
    };
    // Starts as null and becomes an object at the first assignment by key.
    nlohmann::json five;
    for (int dimension = 0; dimension < 5; ++dimension) {
        five["d" + std::to_string(dimension)] = "x";
    }
    expectRefused({
        {"a name over 32 characters", "events/" + std::string(33, 'T'), event({{"item", item}}), 400,
         kValidationError},
        {"five dimensions", "events/Tesoros", event(five), 400, kValidationError},
        {"a dimension over 64 characters", "events/Tesoros", event({{"item", std::string(65, 'x')}}), 400,
         kValidationError},
        {"a dimension that is no text", "events/Tesoros", event({{"item", 3}}), 400, kValidationError},
        {"more than dimensions", "events/Tesoros", R"({"dimensions":{},"at":"now"})", 400, kValidationError},
    });
    auto [status, answer] = stack_->send("events/Tesoros", event({{"item", item}, {"encontrado", "true"}}));
    EXPECT_EQ(status, 200) << answer.dump();
    // The dotted key looks inside the stored dimensions. The refused event with the long name
    // carried the same item, so a count of one also shows that it was not kept.
    auto events = stack_->find("classes/Event", {{"dimensions.item", item}});
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(RequestRulesTest, KeepsOnlyThePlayersRecordAsTheGameSendsIt) {
    const std::string id = platform::HttpGameBackend::installationIdFor(
        ParseStack::gameId(), ClientUnderTest::uniqueName("record"));
    // Starts from a record the server accepts and sets one field: "channels" is added to it, while
    // "appVersion" replaces the "1.0" already there.
    auto record = [&](const char* field, const nlohmann::json& value) {
        nlohmann::json body = {{"installationId", id},
                               {"deviceType", "other"},
                               {"appIdentifier", ParseStack::gameId()},
                               {"appVersion", "1.0"}};
        body[field] = value;
        return body.dump();
    };
    nlohmann::json channels = nlohmann::json::array();
    for (int channel = 0; channel < 100000; ++channel) {
        channels.push_back("c" + std::to_string(channel));
    }
    // The two rows on channels meet different rules: 100,000 of them make a body of almost 900 KB,
    // refused for its size with 413, while a single one is small enough to reach the check of the
    // fields and gets 400.
    expectRefused({
        {"100,000 channels", "installations", record("channels", channels), 413, kObjectTooLarge},
        {"one channel", "installations", record("channels", {"news"}), 400, kValidationError},
        {"a device token", "installations", record("deviceToken", "abc"), 400, kValidationError},
        {"an ACL", "installations", record("ACL", nlohmann::json::object()), 400, kValidationError},
        {"a version over 64 characters", "installations", record("appVersion", std::string(65, '1')), 400,
         kValidationError},
    });
    // All the records above carry this one id, so a single empty lookup covers every refusal. It
    // must come before the valid record below, which is stored under the same id.
    EXPECT_TRUE(stack_->find("installations", {{"installationId", id}}).empty());
    EXPECT_EQ(stack_->send("installations", record("appVersion", "1.0")).first, 201);
}

}  // namespace
