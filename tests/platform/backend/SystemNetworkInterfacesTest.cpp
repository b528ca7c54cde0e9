/*
 * Checks the text form of hardware addresses on fixed bytes, then compares the list of interfaces
 * with what Linux reports under /sys/class/net on the machine that runs the test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <vector>

#include "platform/backend/SystemNetworkInterfaces.h"

namespace {

using platform::SystemNetworkInterfaces;

TEST(SystemNetworkInterfaces, FormatsHardwareAddressesAsColonSeparatedHex) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string text;
    };
    // Each byte gives two digits, so 0x0c is "0c". The length is not fixed at six: one byte gives
    // no colon and none gives an empty text.
    const std::vector<Case> cases = {
        {{}, ""},
        {{0, 0, 0, 0, 0, 0}, "00:00:00:00:00:00"},
        {{0xaa, 0xbb, 0x0c, 0xdd, 0xe0, 0x0f}, "aa:bb:0c:dd:e0:0f"},
        {{0xff}, "ff"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemNetworkInterfaces::formatHardwareAddress(c.bytes), c.text);
    }
}

TEST(SystemNetworkInterfaces, ListsEachInterfaceOnceWithTheSystemsHardwareAddressOrEmptyForAllZero) {
    auto interfaces = SystemNetworkInterfaces().list();
    ASSERT_FALSE(interfaces.empty());
    std::set<std::string> names;
    for (const auto& interface : interfaces) {
        EXPECT_TRUE(names.insert(interface.name).second) << interface.name << " listed twice";
        std::ifstream sysfs("/sys/class/net/" + interface.name + "/address");
        std::string expected;
        // An interface whose address cannot be read here is checked only for being listed once.
        if (sysfs >> expected) {
            // An all-zero address is expected as a present but empty text, not as a missing one.
            if (expected == "00:00:00:00:00:00") expected.clear();
            ASSERT_TRUE(interface.hardwareAddress.has_value()) << interface.name;
            EXPECT_EQ(*interface.hardwareAddress, expected) << interface.name;
        }
    }
}

}  // namespace
