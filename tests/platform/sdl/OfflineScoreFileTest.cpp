/*
 * Parses score texts from memory and checks the entries, or the message of the OptionError for a
 * malformed line. The local parse helper passes board.txt as a mere label, which messages repeat
 * with the line number. Only the last test goes through load and a real path.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/sdl/OfflineScoreFile.h"
#include "platform/sdl/OptionError.h"

namespace platform {
namespace {

std::vector<ScoreEntry> parse(const std::string& text) {
    std::istringstream lines(text);
    return OfflineScoreFile::parse(lines, "board.txt");
}

TEST(OfflineScoreFileTest, ReadsPlayersAndValuesInFileOrderSkippingBlanksAndComments) {
    // Seven lines give four entries. The player listed twice keeps both, colons are part of a
    // name, and spaces or tabs around the fields are dropped.
    auto entries = parse(
        "# two players, one of them twice\n"
        "\n"
        "02:42:ac:11:00:02 900\n"
        "  ana\t-15  \n"
        "   # indented comment\n"
        "02:42:ac:11:00:02 0\n"
        "luis 2147483647\n");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].playerName, "02:42:ac:11:00:02");
    EXPECT_EQ(entries[0].value, 900);
    EXPECT_EQ(entries[1].playerName, "ana");
    EXPECT_EQ(entries[1].value, -15);
    EXPECT_EQ(entries[2].value, 0);
    // The largest 32-bit signed value is still accepted.
    EXPECT_EQ(entries[3].value, 2147483647);
}

TEST(OfflineScoreFileTest, AByteOrderMarkBeforeTheFirstLineIsNotPartOfThePlayer) {
    // The mark is a literal of its own because a hex escape takes in every hex digit after it:
    // joined to ana, the first a would become part of \xBF.
    auto entries = parse(
        "\xEF\xBB\xBF"
        "ana 10\n");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].playerName, "ana");
}

// A bad value reaches the message escaped, within the echoed line and within the reason.
TEST(OfflineScoreFileTest, AMalformedValueIsShownWithItsControlBytesEscaped) {
    try {
        parse("ana \x1b[31m\n");
        FAIL() << "accepted a value that is no number";
    } catch (const OptionError& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "malformed scores line board.txt:1 'ana \\x1b[31m': the value '\\x1b[31m' is not a whole number");
    }
}

TEST(OfflineScoreFileTest, AnEmptyFileIsAnEmptyBoard) {
    EXPECT_TRUE(parse("").empty());
    // Comments and blank lines alone are no error either.
    EXPECT_TRUE(parse("# nothing yet\n\n").empty());
}

class OfflineScoreFileMalformedTest : public testing::TestWithParam<const char*> {};

TEST_P(OfflineScoreFileMalformedTest, NamesTheFileAndLine) {
    try {
        parse(std::string("ana 10\n") + GetParam() + "\n");
        FAIL() << "accepted '" << GetParam() << "'";
    } catch (const OptionError& error) {
        std::string message = error.what();
        EXPECT_NE(message.find("board.txt:2"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam()), std::string::npos) << message;
    }
}

// Covers a missing value, a single word that is a number, a name of two words, values that are not
// whole numbers and one beyond 32 bits. A plus sign is refused, although -15 is accepted above.
INSTANTIATE_TEST_SUITE_P(Cases, OfflineScoreFileMalformedTest,
                         testing::Values("ana", "500", "ana maria 500", "ana 5.5", "ana ten", "ana 12abc",
                                         "ana 99999999999", "ana +5"));

TEST(OfflineScoreFileTest, MissingFileIsAnOptionErrorNamingIt) {
    try {
        OfflineScoreFile::load("/nonexistent/board.txt");
        FAIL() << "read a missing file";
    } catch (const OptionError& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/board.txt"), std::string::npos);
    }
}

}  // namespace
}  // namespace platform
