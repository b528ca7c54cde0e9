#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>

namespace artgen::style {

// A straight (non-premultiplied) colour, components 0..1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Colour hex(std::uint32_t rgb, double alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }
    // The one shade of a flat colour: darker and a little cooler, as away from the top-left light.
    constexpr Colour shade(double amount = 0.28) const {
        return {r * (1 - amount), g * (1 - amount), std::min(1.0, b * (1 - amount) + 0.03), a};
    }
    // The one highlight of a flat colour: towards a warm white.
    constexpr Colour highlight(double amount = 0.35) const {
        return {r + (1 - r) * amount, g + (0.98 - g) * amount, b + (0.9 - b) * amount, a};
    }
    constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // A mix of this colour with another; 0 keeps this one.
    constexpr Colour mix(const Colour& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }

    void use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
};

}  // namespace artgen::style
