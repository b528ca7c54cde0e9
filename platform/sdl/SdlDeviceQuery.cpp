/*
 * Answers questions about the screen and the system from SDL and uname. The size getters all go
 * through oriented, which takes the pixels from size and turns them to the orientation set by
 * initialise. The name getters fetch the raw strings and leave the formatting to the static
 * functions, which depend on nothing but their arguments.
 */
#include "platform/sdl/SdlDeviceQuery.h"

#include <algorithm>
#include <array>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/utsname.h>
#endif

namespace platform {

SdlDeviceQuery::SdlDeviceQuery(SDL_Window* window, int width, int height)
    : window_(window), width_(width), height_(height) {}

SDL_Point SdlDeviceQuery::size() const {
    // The fixed size stands unless a window overwrites it; the window is asked on each call, so a
    // resize shows in the next answer.
    SDL_Point size{width_, height_};
    if (window_) {
        SDL_GetWindowSizeInPixels(window_, &size.x, &size.y);
    }
    return size;
}

SDL_Point SdlDeviceQuery::oriented() const {
    SDL_Point pixels = size();
    int longSide = std::max(pixels.x, pixels.y);
    int shortSide = std::min(pixels.x, pixels.y);
    // A 1280x720 window reports 1280 by 720 in landscape and 720 by 1280 in portrait, whichever
    // way the window itself is shaped.
    return landscape_ ? SDL_Point{longSide, shortSide} : SDL_Point{shortSide, longSide};
}

double SdlDeviceQuery::screenPixelWidth() const {
    return oriented().x;
}

double SdlDeviceQuery::screenPixelHeight() const {
    return oriented().y;
}

int SdlDeviceQuery::resolutionX() const {
    return oriented().x;
}

int SdlDeviceQuery::resolutionY() const {
    return oriented().y;
}

std::string SdlDeviceQuery::manufacturer() const {
    return SDL_GetPlatform();
}

std::string SdlDeviceQuery::systemName() const {
#if defined(__unix__) || defined(__APPLE__)
    utsname system{};
    if (uname(&system) == 0) {
        return systemNameFrom(system.sysname, system.release, system.machine);
    }
#endif
    // Reached without uname or when it fails. The empty release drops out, which gives a name such
    // as "Windows unknown,desktop".
    return systemNameFrom(SDL_GetPlatform(), "", "unknown");
}

std::string SdlDeviceQuery::platformVersion() const {
    return platformVersionFor(SDL_GetPlatform());
}

std::string SdlDeviceQuery::platformVersionFor(std::string_view sdlPlatform) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kCodes{{
        {"Linux", "LNX"},
        {"Windows", "WIN"},
        {"Mac OS X", "MAC"},
        {"Android", "AND"},
        {"iOS", "IOS"},
    }};
    auto known = std::find_if(kCodes.begin(), kCodes.end(),
                              [&](const auto& code) { return code.first == sdlPlatform; });
    // A platform outside the table, such as "FreeBSD", gets "SDL 1,0". The match is exact,
    // including case.
    std::string_view code = known == kCodes.end() ? std::string_view("SDL") : known->second;
    return std::string(code) + " 1,0";
}

std::string SdlDeviceQuery::systemNameFrom(std::string_view kernel, std::string_view release,
                                           std::string_view machine) {
    std::string name(kernel);
    // "6.1.0-13-amd64" is cut to "6.1.0". Without a '-' find gives npos and substr keeps the whole
    // release; an empty result adds no word, so no double blank appears.
    if (std::string_view version = release.substr(0, release.find('-')); !version.empty()) {
        name += " " + std::string(version);
    }
    return name + " " + std::string(machine) + ",desktop";
}

}  // namespace platform
