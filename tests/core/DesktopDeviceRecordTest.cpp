#include <gtest/gtest.h>

#include "platform/sdl/SdlDeviceQuery.h"
#include "src/World.h"

namespace {

// On the desktop the window is the device's screen: the record is the window's size, and its device
// class is no phone's, so the results screen and the level select keep the pictures and layout they
// choose for every device that is not an "iphone5".
TEST(DesktopDeviceRecordTest, IsTheWindowAtEverySize) {
    struct Case {
        int width;
        int height;
    };
    for (Case c : {Case{480, 320}, Case{1136, 640}, Case{2048, 1536}, Case{960, 640}}) {
        platform::SdlDeviceQuery device(nullptr, c.width, c.height);
        device.initialise(true);
        World::DeviceRecord record = World::getDeviceDetails(device);
        EXPECT_EQ(record.width, static_cast<std::uint32_t>(c.width)) << c.width << "x" << c.height;
        EXPECT_EQ(record.height, static_cast<std::uint32_t>(c.height)) << c.width << "x" << c.height;
        EXPECT_EQ(record.device, "Linux " + device.systemName());
        EXPECT_NE(record.device, "iphone5");
    }
}

}  // namespace
