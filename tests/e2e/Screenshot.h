#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace e2e {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// A screenshot of the game read back as RGBA pixels, with the few measures the runs check it by.
class Screenshot {
  public:
    using ColourTest = std::function<bool(Rgb)>;

    // Empty (valid() false) when the file cannot be read as a picture.
    explicit Screenshot(const std::filesystem::path& path);

    bool valid() const { return surface_ != nullptr; }
    int width() const;
    int height() const;
    Area whole() const { return {0, 0, width(), height()}; }

    // The share of the area's pixels that pass the test; the area is clipped to the picture.
    double share(Area area, const ColourTest& test) const;
    // The share of the area's pixels whose colour differs clearly from the other picture's.
    double differingShare(const Screenshot& other, Area area) const;

  private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };

    Rgb at(int x, int y) const;
    Area clipped(Area area) const;

    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
};

// Colour tests shared by the runs.
bool isNearBlack(Rgb colour);
bool isNearWhite(Rgb colour);
// Blue clearly leading red: the level select's sea, the store logo's plate.
bool isBlueish(Rgb colour);

}  // namespace e2e
