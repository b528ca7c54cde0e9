#pragma once

#include <string>

namespace platform {

// The device as the runtime reports it.
class DeviceQuery {
public:
    virtual ~DeviceQuery() = default;
    // Fixes the orientation the screen size is reported in (the game asks for landscape).
    virtual void initialise(bool landscape) = 0;
    // The screen's size in pixels in the chosen orientation; may carry a fraction.
    virtual double screenPixelWidth() const = 0;
    virtual double screenPixelHeight() const = 0;
    // The runtime's screen resolution, its manufacturer text and its operating-system string.
    virtual int resolutionX() const = 0;
    virtual int resolutionY() const = 0;
    virtual std::string manufacturer() const = 0;
    virtual std::string systemName() const = 0;
    // The runtime's platform-and-version string, as "LNX 1,0" or "AND 4,1".
    virtual std::string platformVersion() const = 0;
};

}  // namespace platform
