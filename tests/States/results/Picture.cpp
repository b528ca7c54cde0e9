/*
 * Reads the pixels of a captured picture and works out the areas and colour contrasts that the
 * legibility tests compare.
 */
#include "tests/States/results/Picture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/scene/SceneObject.h"

namespace results_test {

// Other formats are refused because at() relies on four bytes per pixel in the order R, G, B, A.
Picture::Picture(platform::SdlPtr<SDL_Surface> pixels) : pixels_(std::move(pixels)) {
    if (!pixels_ || pixels_->format->format != SDL_PIXELFORMAT_RGBA32) {
        throw std::invalid_argument("a picture needs RGBA32 pixels");
    }
}

// pitch is the row length in bytes and may exceed width * 4. x and y must lie inside the picture,
// which clipped() ensures for an area.
Rgb Picture::at(int x, int y) const {
    const auto* pixel = static_cast<const std::uint8_t*>(pixels_->pixels) + y * pixels_->pitch + x * 4;
    return {pixel[0], pixel[1], pixel[2]};
}

// Scaling about origin moves the corner: x 100, offset 0, origin 50 and scale 2 give left = 50.
Area drawnArea(const platform::SceneObject& object) {
    const float left = object.x - object.offset.x + object.origin.x * (1 - object.scale.x);
    const float top = object.y - object.offset.y + object.origin.y * (1 - object.scale.y);
    return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
            static_cast<int>(std::ceil(object.width * object.scale.x)),
            static_cast<int>(std::ceil(object.height * object.scale.y))};
}

// right is clamped to left or more, so an area wholly outside gets width 0, not a negative one.
Area Picture::clipped(Area area) const {
    const int left = std::clamp(area.x, 0, width());
    const int top = std::clamp(area.y, 0, height());
    const int right = std::clamp(area.x + area.width, left, width());
    const int bottom = std::clamp(area.y + area.height, top, height());
    return {left, top, right - left, bottom - top};
}

double relativeLuminance(Rgb colour) {
    auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

// The order of a and b does not matter; equal colours give 1, black and white 1.05 / 0.05 = 21.
double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace results_test
