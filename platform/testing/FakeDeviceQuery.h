/*
 * Describes a device for tests: public fields hold what a test sets up or inspects, beside the
 * overrides that callers use through DeviceQuery.
 */
#pragma once

#include <string>

#include "platform/app/DeviceQuery.h"

namespace platform::testing {

class CallJournal;

// A device whose answers the test sets; records its initialisation ("device.initialise landscape").
class FakeDeviceQuery : public DeviceQuery {
  public:
    // Pixel size and resolution are separate fields that start out equal; a test that must tell
    // them apart has to change one.
    double pixelWidth = 1136;
    double pixelHeight = 640;
    int resolutionWidth = 1136;
    int resolutionHeight = 640;
    std::string manufacturerText = "Norvendi";
    std::string systemNameText = "Linux 6.1";
    std::string platformVersionText = "LNX 1,0";

    int initialiseCalls = 0;
    bool initialisedLandscape = false;
    // Not owned: whoever sets it must keep the journal alive while this device uses it.
    CallJournal* journal = nullptr;

    void initialise(bool landscape) override;
    double screenPixelWidth() const override;
    double screenPixelHeight() const override;
    int resolutionX() const override;
    int resolutionY() const override;
    std::string manufacturer() const override;
    std::string systemName() const override;
    std::string platformVersion() const override;
};

}  // namespace platform::testing
