/*
 * Covers three small desktop services: the device query, the link opener and the share sheet.
 * Their naming and link rules are static functions, checked with tables of inputs and expected
 * results. The other tests build the objects without a real window or browser and read what they
 * report, through a string stream where they write to a console.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/sdl/SdlDeviceQuery.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlLinkOpener.h"
#include "platform/sdl/SdlShareSheet.h"

namespace platform {
namespace {

TEST(SdlDeviceQueryTest, PlatformVersionFromSdlsPlatformName) {
    struct Case {
        const char* sdl;
        const char* version;
    };
    // Haiku stands for any platform without a code of its own, which falls back to SDL.
    for (Case c : {Case{"Linux", "LNX 1,0"}, Case{"Android", "AND 1,0"}, Case{"iOS", "IOS 1,0"},
                   Case{"Windows", "WIN 1,0"}, Case{"Mac OS X", "MAC 1,0"}, Case{"Haiku", "SDL 1,0"}}) {
        EXPECT_EQ(SdlDeviceQuery::platformVersionFor(c.sdl), c.version) << c.sdl;
    }
}

// The last word reads as a model word and a comma, as a phone's does, and is never a phone's.
TEST(SdlDeviceQueryTest, SystemNameKeepsTheReleaseUpToItsFirstDashAndEndsInTheMachinesModelWord) {
    struct Case {
        const char* kernel;
        const char* release;
        const char* machine;
        const char* name;
    };
    // The release is cut at its first dash, so 6.1.0-18-amd64 becomes 6.1.0. An empty release
    // leaves no double space behind.
    for (Case c : {Case{"Linux", "6.1.0-18-amd64", "x86_64", "Linux 6.1.0 x86_64,desktop"},
                   Case{"Darwin", "23.1.0", "arm64", "Darwin 23.1.0 arm64,desktop"},
                   Case{"Linux", "", "unknown", "Linux unknown,desktop"}}) {
        EXPECT_EQ(SdlDeviceQuery::systemNameFrom(c.kernel, c.release, c.machine), c.name) << c.name;
    }
}

TEST(SdlDeviceQueryTest, ThisMachineReportsItsKernelAndTheLinuxCode) {
    // These expectations hold on a Linux host only, as the values come from the running system.
    SdlDeviceQuery device(nullptr, 1136, 640);
    // rfind with position 0 can match only at the start, so this is a test for the prefix.
    EXPECT_EQ(device.systemName().rfind("Linux ", 0), 0u) << device.systemName();
    EXPECT_EQ(device.platformVersion(), "LNX 1,0");
    EXPECT_EQ(device.manufacturer(), "Linux");
}

TEST(SdlDeviceQueryTest, ScreenIsTheWindowTurnedToTheAskedOrientation) {
    SdlDeviceQuery device(nullptr, 640, 1136);
    device.initialise(true);
    EXPECT_EQ(device.screenPixelWidth(), 1136);
    EXPECT_EQ(device.screenPixelHeight(), 640);
    EXPECT_EQ(device.resolutionX(), 1136);
    EXPECT_EQ(device.resolutionY(), 640);
    // The same object is turned back, so the result must follow the flag of the latest call and
    // not add up over calls.
    device.initialise(false);
    EXPECT_EQ(device.screenPixelWidth(), 640);
    EXPECT_EQ(device.screenPixelHeight(), 1136);
}

TEST(SdlLinkOpenerTest, AcceptsOnlyWebLinks) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // The scheme matches in any letter case, a host must follow the slashes, and a space or line
    // break anywhere refuses the link.
    for (Case c :
         {Case{"https://www.norvendi.es/ralvoria", true}, Case{"http://example.com", true},
          Case{"HTTPS://EXAMPLE.COM/a?b=c", true}, Case{"file:///etc/passwd", false},
          Case{"javascript:alert(1)", false}, Case{"https://", false}, Case{"https:///path", false},
          Case{"ftp://example.com", false}, Case{"https://exa mple.com", false},
          Case{"https://example.com/\n--flag", false}, Case{"", false}, Case{"example.com", false}}) {
        EXPECT_EQ(SdlLinkOpener::isWebLink(c.url), c.accepted) << c.url;
    }
}

TEST(SdlLinkOpenerTest, HeadlessNamesTheLinkAndRefusesOthers) {
    std::ostringstream console;
    SdlLinkOpener links(console, true);
    links.open("https://www.norvendi.es/ralvoria/libro");
    links.open("file:///etc/passwd");
    std::string lines = console.str();
    EXPECT_NE(lines.find("https://www.norvendi.es/ralvoria/libro"), std::string::npos);
    EXPECT_NE(lines.find("refused"), std::string::npos);
    // The refusal must not repeat the link that was refused.
    EXPECT_EQ(lines.find("/etc/passwd"), std::string::npos);
}

TEST(SdlShareSheetTest, PutsTitleAndTextOnTheClipboardAndSaysSo) {
    // The clipboard is reached through SDL, so this object has to live until the text has been
    // read back and freed.
    SdlLibraries libraries(true);
    std::ostringstream console;
    SdlShareSheet share(console);
    share.share("Ralvoria", "He conseguido 120 monedas");
    // SDL returns a copy that the caller must free. The check after it is an EXPECT, so the free
    // is reached even when the texts differ.
    char* clipboard = SDL_GetClipboardText();
    EXPECT_STREQ(clipboard, "Ralvoria\nHe conseguido 120 monedas");
    SDL_free(clipboard);
    std::string lines = console.str();
    EXPECT_NE(lines.find("shared \"Ralvoria\""), std::string::npos) << lines;
    // A single line on the console: the line break between title and text belongs to the clipboard
    // alone.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1);
}

}  // namespace
}  // namespace platform
