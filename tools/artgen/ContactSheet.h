#pragma once

#include <filesystem>
#include <vector>

#include "tools/artgen/ArtRegistry.h"

namespace artgen {

// A labelled overview of pictures on a checkerboard, for looking at the art while drawing it.
class ContactSheet {
  public:
    static void write(const std::vector<const Picture*>& pictures, const std::filesystem::path& path);
};

}  // namespace artgen
