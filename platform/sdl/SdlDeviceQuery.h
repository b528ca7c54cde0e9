#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "platform/app/DeviceQuery.h"

namespace platform {

// The desktop as a device: the window is the screen, so its size in pixels is both the screen size
// and the resolution. The system name comes from uname, as "Linux 6.1.0 x86_64,desktop": its last
// word names the model the way a phone's does ("iPhone5,2"), with the machine as the model word,
// so no phone's row matches and the device record takes the window's own size.
class SdlDeviceQuery : public DeviceQuery {
  public:
    // Reports the window's current size, or the fixed size when there is no window (headless).
    SdlDeviceQuery(SDL_Window* window, int width, int height);

    void initialise(bool landscape) override { landscape_ = landscape; }
    double screenPixelWidth() const override;
    double screenPixelHeight() const override;
    int resolutionX() const override;
    int resolutionY() const override;
    std::string manufacturer() const override;
    std::string systemName() const override;
    std::string platformVersion() const override;

    // "LNX 1,0" for "Linux", "AND 1,0" for "Android"... from SDL's platform name.
    static std::string platformVersionFor(std::string_view sdlPlatform);
    // The kernel's name, release (up to its first '-') and machine, separated by blanks, the machine
    // followed by ",desktop".
    static std::string systemNameFrom(std::string_view kernel, std::string_view release,
                                      std::string_view machine);

  private:
    SDL_Point size() const;
    SDL_Point oriented() const;

    SDL_Window* window_;
    int width_;
    int height_;
    bool landscape_ = true;
};

}  // namespace platform
