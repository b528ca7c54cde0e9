/*
 * Loads a picture file into an RGBA surface and measures which share of an area's pixels pass a
 * colour test or differ from another picture. Both measures clip the area first, then visit it
 * pixel by pixel. A picture that failed to load has size 0 x 0, so its areas clip to nothing and
 * its shares are 0.
 */
#include "tests/e2e/Screenshot.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

namespace e2e {

namespace {

constexpr int kClearDifference = 48;  // summed over the three channels

}  // namespace

Screenshot::Screenshot(const std::filesystem::path& path) {
    std::unique_ptr<SDL_Surface, SurfaceDeleter> loaded(IMG_Load(path.c_str()));
    if (loaded) {
        // One fixed layout lets at() read red, green and blue as the first three of four bytes,
        // whatever format the file had.
        surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
}

int Screenshot::width() const {
    return surface_ ? surface_->w : 0;
}

int Screenshot::height() const {
    return surface_ ? surface_->h : 0;
}

// Needs a loaded surface and a position inside it; the callers ensure both by looping over a
// clipped area.
Rgb Screenshot::at(int x, int y) const {
    const auto* pixel = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {pixel[0], pixel[1], pixel[2]};
}

// The right edge is clamped to no less than the left, so the size cannot go negative. In an
// 800-wide picture, x -10 with width 30 becomes x 0 with width 20.
Area Screenshot::clipped(Area area) const {
    int left = std::clamp(area.x, 0, width());
    int top = std::clamp(area.y, 0, height());
    int right = std::clamp(area.x + area.width, left, width());
    int bottom = std::clamp(area.y + area.height, top, height());
    return {left, top, right - left, bottom - top};
}

double Screenshot::share(Area area, const ColourTest& test) const {
    area = clipped(area);
    long passing = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            passing += test(at(x, y)) ? 1 : 0;
        }
    }
    long total = static_cast<long>(area.width) * area.height;
    return total > 0 ? static_cast<double>(passing) / static_cast<double>(total) : 0.0;
}

double Screenshot::differingShare(const Screenshot& other, Area area) const {
    // Clipped to both pictures, since the loop reads the same position in each.
    area = clipped(other.clipped(area));
    long differing = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            Rgb a = at(x, y);
            Rgb b = other.at(x, y);
            int difference = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            // A summed difference of 48 still counts as equal; 49 counts as differing.
            differing += difference > kClearDifference ? 1 : 0;
        }
    }
    long total = static_cast<long>(area.width) * area.height;
    return total > 0 ? static_cast<double>(differing) / static_cast<double>(total) : 0.0;
}

bool isNearBlack(Rgb colour) {
    return colour.r < 24 && colour.g < 24 && colour.b < 24;
}

bool isNearWhite(Rgb colour) {
    return colour.r > 200 && colour.g > 200 && colour.b > 200;
}

bool isBlueish(Rgb colour) {
    return colour.b > colour.r + 40;
}

}  // namespace e2e
