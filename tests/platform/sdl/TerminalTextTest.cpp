#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/TerminalText.h"

namespace platform {
namespace {

TEST(TerminalTextTest, ShowsControlsAndBrokenBytesEscapedAndKeepsTheRest) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"1 down 20 30", "1 down 20 30"},
        {"ni\xc3\xb1o \xc2\xbfqu\xc3\xa9? \xe2\x82\xac \xf0\x9f\x8f\xb4",
         "ni\xc3\xb1o \xc2\xbfqu\xc3\xa9? \xe2\x82\xac \xf0\x9f\x8f\xb4"},
        {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},         // the C1 control sequence introducer
        {"\xc2\xa0", "\xc2\xa0"},  // the first character after the C1 range
        {"\x9b"
         "31m",
         "\\x9b31m"},                                  // a lone continuation byte
        {"\xc3", "\\xc3"},                             // a sequence cut short at the end
        {"\xc3(", "\\xc3("},                           // ... or by a byte that does not continue it
        {"\xc0\xaf", "\\xc0\\xaf"},                    // an overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // beyond U+10FFFF
        {"C:\\shots\\a.png", "C:\\\\shots\\\\a.png"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TerminalText::escaped(c.text), c.shown) << c.shown;
    }
}

}  // namespace
}  // namespace platform
