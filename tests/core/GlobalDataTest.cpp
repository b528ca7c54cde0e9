/*
 * Checks the process-wide GlobalData object: that it is built once, how it tells platforms apart,
 * and what it does with no platform attached. The object outlives each test, so every test obtains
 * it through CreateInstance and sets or clears the platform state it depends on.
 */
#include <gtest/gtest.h>

#include "platform/testing/FakeDeviceQuery.h"
#include "src/GlobalData.h"

namespace {

TEST(GlobalData, CreateInstanceBuildsOnceAndGetInstanceNeverBuilds) {
    GlobalData* first = GlobalData::CreateInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GlobalData::CreateInstance(), first);
    EXPECT_EQ(GlobalData::GetInstance(), first);
}

TEST(GlobalData, PlatformTestsReadThePlatformStringAtEachRead) {
    struct Case {
        const char* platformVersion;
        bool android;
        bool ios;
    };
    // The marker must stand at the very start and in capitals, hence the lower-case row and the
    // one with a leading space.
    const Case cases[] = {
        {"AND 4,1", true, false},  {"IOS 6,0", false, true}, {"LNX 1,0", false, false},
        {"and 4,1", false, false}, {"", false, false},       {" AND", false, false},
    };
    platform::testing::FakeDeviceQuery device;
    GlobalData* data = GlobalData::CreateInstance();
    data->useDevice(device);
    for (const auto& c : cases) {
        // Changed after useDevice(), so a value remembered at that call would fail the later rows.
        device.platformVersionText = c.platformVersion;
        EXPECT_EQ(data->isAndroid(), c.android) << c.platformVersion;
        EXPECT_EQ(data->isIOS(), c.ios) << c.platformVersion;
    }
    // Also detaches the local device before it goes out of scope, as GlobalData lives on.
    data->forgetPlatform();
    EXPECT_FALSE(data->isAndroid());
    EXPECT_FALSE(data->isIOS());
}

TEST(GlobalData, RandomDrawBeforeStartUpIsRefused) {
    // Clears any generator another test may have attached, so the throw does not depend on test
    // order.
    GlobalData::CreateInstance()->forgetPlatform();
    EXPECT_THROW(GlobalData::runRandom(), std::logic_error);
}

}  // namespace
