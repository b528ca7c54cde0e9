#pragma once

#include <cairo.h>

#include <functional>

namespace artgen::style {

// A sprite sheet: frames of frameWidth x frameHeight, counted row by row from 0.
struct Sheet {
    int frameWidth;
    int frameHeight;
    int columns;

    // Runs draw once per frame with the context moved to that frame's top-left corner and clipped to it.
    void forEachFrame(cairo_t* cr, int frames, const std::function<void(cairo_t*, int frame)>& draw) const;
};

}  // namespace artgen::style
