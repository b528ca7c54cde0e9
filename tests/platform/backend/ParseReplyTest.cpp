/*
 * Feeds ParseReply literal answer bodies and checks the rows, the error code and the error text it
 * makes of them. The result-list cases cover type, range and shape of the JSON, and each failing
 * assertion prints the body that caused it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/backend/ParseReply.h"

namespace {

using platform::ParseReply;

TEST(ParseReply, ReadsAResultListWholeOrNotAtAll) {
    struct Case {
        const char* body;
        std::optional<std::vector<std::pair<std::string, int>>> rows;
    };
    // The value must be a whole number that fits an int: -2147483648 is the smallest and is read,
    // while 2147483648 is one past the largest and refuses the list. An empty player name is
    // accepted, a missing one is not, and unknown fields are ignored.
    const std::vector<Case> cases = {
        {R"({"results":[{"player":"a","value":9,"objectId":"x","createdAt":"2026-01-01T00:00:00Z"},)"
         R"({"player":"","value":-2147483648}]})",
         {{{"a", 9}, {"", -2147483648}}}},
        {R"({"results":[]})", {{}}},
        {R"({"results":[{"player":"a","value":2147483648}]})", std::nullopt},
        {R"({"results":[{"player":"a","value":1.5}]})", std::nullopt},
        {R"({"results":[{"player":"a","value":"7"}]})", std::nullopt},
        {R"({"results":[{"value":7}]})", std::nullopt},
        {R"({"results":[{"player":"a","value":1}],)", std::nullopt},
        {R"([{"player":"a","value":1}])", std::nullopt},
        {R"({"results":{"player":"a","value":1}})", std::nullopt},
        {R"({"code":101,"error":"Object not found."})", std::nullopt},
        {"<html>502</html>", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        auto entries = ParseReply::scores(c.body, 10);
        // An assertion that ends the test, because c.rows is dereferenced below only on the
        // strength of this match.
        ASSERT_EQ(entries.has_value(), c.rows.has_value()) << c.body;
        if (entries) {
            std::vector<std::pair<std::string, int>> rows;
            for (const auto& entry : *entries) {
                rows.emplace_back(entry.playerName, entry.value);
            }
            EXPECT_EQ(rows, *c.rows) << c.body;
        }
    }
}

TEST(ParseReply, RefusesMoreRowsThanAsked) {
    std::string body = R"({"results":[)";
    for (int i = 0; i < 11; ++i) {
        body += std::string(i ? "," : "") + R"({"player":"p","value":1})";
    }
    body += "]}";
    // The body has 11 rows: with a limit of 10 the whole list is refused, not cut to 10, and with
    // 11 it is read.
    EXPECT_FALSE(ParseReply::scores(body, 10));
    EXPECT_TRUE(ParseReply::scores(body, 11));
}

TEST(ParseReply, TellsAnErrorAnswerInOneShortLine) {
    struct Case {
        const char* body;
        std::optional<int> code;
        std::string text;
    };
    // A code counts only as a JSON number, so "142" in quotes gives none. The text puts the code
    // before the message when there is one, and a newline inside the message becomes a space.
    const std::vector<Case> cases = {
        {R"({"code":159,"error":"Duplicate request"})", 159, "159 Duplicate request"},
        {R"({"error":"unauthorized"})", std::nullopt, "unauthorized"},
        {R"({"code":142,"error":"two\nlines"})", 142, "142 two lines"},
        {R"({"code":"142"})", std::nullopt, ""},
        {"not json", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseReply::errorCode(c.body), c.code) << c.body;
        EXPECT_EQ(ParseReply::errorText(c.body), c.text) << c.body;
    }
    const std::string longError = R"({"error":")" + std::string(5000, 'e') + R"("})";
    EXPECT_LE(ParseReply::errorText(longError).size(), 160u);
}

}  // namespace
