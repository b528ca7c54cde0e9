/*
 * Checks how a script is read line by line and how errors are worded. ScriptLines::read splits a
 * line into words and passes them to a callback, which returns an empty string to accept the line
 * or a reason to refuse it; a refusal surfaces as an OptionError naming the file and the line
 * number. Most tests feed it streams in memory, one of which never ends. The last test goes
 * through ScriptLines::open with real paths, to see which kinds of file are turned away.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/sdl/OptionError.h"
#include "platform/sdl/ScriptLines.h"

namespace platform {
namespace {

// Reads every line, taking each; returns the words of the lines taken, or the error's message.
std::string readAll(std::istream& lines, std::vector<std::string>* firstWords = nullptr) {
    try {
        // Taking front() relies on the callback never being handed a line without words; blank
        // lines and comments are skipped before it.
        ScriptLines::read(lines, "touches", "run.txt", [&](const std::vector<std::string>& words) {
            if (firstWords) {
                firstWords->push_back(words.front());
            }
            // An empty reason accepts the line. With this callback, an error can come only from
            // the reader itself.
            return std::string();
        });
        return {};
    } catch (const OptionError& error) {
        return error.what();
    }
}

// An input that never ends a line, like a device of zeros: counts what the reader took from it.
class EndlessLine : public std::streambuf {
  public:
    std::size_t taken = 0;

  protected:
    // Called whenever the buffered bytes are used up. It refills the buffer and never reports an
    // end of input, so only the reader's own limit can stop the reading.
    int_type underflow() override {
        block_.assign(1024, 'x');
        taken += block_.size();
        setg(block_.data(), block_.data(), block_.data() + block_.size());
        return traits_type::to_int_type('x');
    }

  private:
    std::string block_;
};

TEST(ScriptLinesTest, LineUpToTheLimitIsTakenOneBeyondIsRefusedNamingItsPlaceAndEchoingItsStart) {
    // One digit and kMaxLineBytes - 1 letters make exactly the limit; the newline does not count
    // towards it. The comment line in front must not reach the callback, so one line is taken.
    const std::string longest = "1" + std::string(ScriptLines::kMaxLineBytes - 1, 'a');
    std::istringstream fits("# fine\n" + longest + "\n");
    std::vector<std::string> taken;
    EXPECT_EQ(readAll(fits, &taken), "");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken.front().size(), ScriptLines::kMaxLineBytes);

    // The second line has 80 + 10000 = 10080 bytes. The echo stops after the 80 'b's, and as the
    // message's own wording has no 'z', finding one would mean that more was echoed.
    std::istringstream tooLong("1 down 0 0\n" + std::string(80, 'b') + std::string(10'000, 'z') + "\n");
    std::string message = readAll(tooLong);
    EXPECT_NE(message.find("run.txt:2"), std::string::npos) << message;
    EXPECT_NE(message.find("longer than 4096 bytes"), std::string::npos) << message;
    EXPECT_NE(message.find(std::string(80, 'b')), std::string::npos) << message;
    EXPECT_EQ(message.find('z'), std::string::npos) << message;
}

TEST(ScriptLinesTest, MalformedLineEchoesOnlyItsFirstEightyCharacters) {
    // The echo keeps 80 characters: '1 down ' takes 7, which leaves room for 73 of the 78 nines
    // and for no eight. At 585 bytes the line is below the length limit, so it is the callback
    // that refuses it.
    std::istringstream lines("1 down " + std::string(78, '9') + std::string(500, '8') + "\n");
    std::string message;
    try {
        ScriptLines::read(lines, "touches", "run.txt", [](const auto&) { return std::string("bad"); });
    } catch (const OptionError& error) {
        message = error.what();
    }
    EXPECT_NE(message.find("run.txt:1 '1 down " + std::string(73, '9') + "...': bad"), std::string::npos)
        << message;
    EXPECT_EQ(message.find('8'), std::string::npos) << message;
}

// Only at the very start of the input: anywhere else the mark belongs to its line.
TEST(ScriptLinesTest, AByteOrderMarkStartingTheInputIsSkipped) {
    struct Case {
        std::string text;
        std::vector<std::string> firstWords;
    };
    // Some literals are split after \xBF because a hex escape swallows any hex digits that follow
    // it, such as the 1 of '1 down'. The last two cases keep a mark as part of the first word: one
    // stands on the second line, the other is the second of two marks at the start.
    const Case cases[] = {
        {"\xEF\xBB\xBF"
         "1 down 0 0\n",
         {"1"}},
        {"\xEF\xBB\xBF# a comment\n2 up 0 0\n", {"2"}},
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBB\xBF\n3 up 0 0", {"3"}},
        {"1 a\n\xEF\xBB\xBF"
         "2 b\n",
         {"1",
          "\xEF\xBB\xBF"
          "2"}},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "4 up",
         {"\xEF\xBB\xBF"
          "4"}},
    };
    for (const Case& c : cases) {
        std::istringstream lines(c.text);
        std::vector<std::string> taken;
        EXPECT_EQ(readAll(lines, &taken), "");
        EXPECT_EQ(taken, c.firstWords) << c.text;
    }
}

// The line, the reader's reason and the file's name reach the terminal with their control bytes
// escaped, so a crafted file cannot drive it.
TEST(ScriptLinesTest, AMalformedLineIsEchoedWithItsControlBytesEscaped) {
    // The bytes C2 9B are the UTF-8 form of the control character U+009B, which some terminals
    // treat like ESC and '['. It has to be escaped although neither byte is below 0x20.
    std::istringstream lines(
        "1 \x1b[2J\x1b]0;owned\x07 \xc2\x9b"
        "31m\n");
    std::string message;
    try {
        // The callback puts the raw word into its reason, so this also proves that the reader
        // escapes the reason and not just the echoed line.
        ScriptLines::read(lines, "touches", "run\x1b.txt", [](const std::vector<std::string>& words) {
            return "the phase '" + words[1] + "' is unknown";
        });
    } catch (const OptionError& error) {
        message = error.what();
    }
    EXPECT_EQ(message,
              "malformed touches line run\\x1b.txt:1 '1 \\x1b[2J\\x1b]0;owned\\x07 \\xc2\\x9b31m': the phase "
              "'\\x1b[2J\\x1b]0;owned\\x07' is unknown");
}

TEST(ScriptLinesTest, InputThatNeverEndsALineIsRefusedAfterReadingLittleOfIt) {
    EndlessLine endless;
    std::istream lines(&endless);
    std::string message = readAll(lines);
    EXPECT_NE(message.find("run.txt:1"), std::string::npos) << message;
    // The stream hands out blocks of 1024 bytes. With a limit of 4096, the reader needs one byte
    // more to notice the excess and so may take a fifth block, 5120 bytes in total.
    EXPECT_LE(endless.taken, ScriptLines::kMaxLineBytes + 1024);
}

class ScriptLinesFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("ralvoria_lines_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The message of the error opening the path, or empty when it opened.
    static std::string openError(const std::filesystem::path& path) {
        try {
            ScriptLines::open(path.string(), "touches");
            return {};
        } catch (const OptionError& error) {
            return error.what();
        }
    }

    std::filesystem::path folder_;
};

TEST_F(ScriptLinesFileTest, OnlyRegularFilesOpenAndOthersAreNamedWithoutWaiting) {
    const auto regular = folder_ / "touches.txt";
    std::ofstream(regular) << "1 down 0 0\n";
    const auto fifo = folder_ / "pipe";
    // Opening a FIFO for reading normally waits for a writer. None exists here, so an open that
    // did not guard against this would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    EXPECT_EQ(openError(regular), "");
    struct Case {
        std::filesystem::path path;
        std::string says;
    };
    // A folder, a FIFO and a character device exist but are refused for their kind; the missing
    // file gets a different message. All four messages must quote the path.
    for (const Case& refused : {Case{folder_, "is not a regular file"}, Case{fifo, "is not a regular file"},
                                Case{"/dev/zero", "is not a regular file"},
                                Case{folder_ / "missing.txt", "cannot read the touches file"}}) {
        std::string message = openError(refused.path);
        EXPECT_NE(message.find("'" + refused.path.string() + "'"), std::string::npos) << message;
        EXPECT_NE(message.find(refused.says), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace platform
