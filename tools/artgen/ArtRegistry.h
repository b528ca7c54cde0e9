#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace artgen {

// Draws a whole picture (every frame of a sheet) onto a cleared ARGB surface of width x height.
using DrawFunction = std::function<void(cairo_t* cr, int width, int height)>;

struct Picture {
    std::string file;  // its name in the asset pack, as "img/bruno_full.png"
    int width = 0;
    int height = 0;
    DrawFunction draw;
};

// The list of pictures the generator makes; every family of pictures adds its own.
class ArtRegistry {
public:
    void add(Picture picture) { pictures_.push_back(std::move(picture)); }
    const std::vector<Picture>& pictures() const { return pictures_; }

private:
    std::vector<Picture> pictures_;
};

}  // namespace artgen
