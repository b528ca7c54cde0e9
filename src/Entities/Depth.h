#pragma once

#include <cstdint>

// Something the level paints by depth: its depth is the bottom edge of its hitbox, so what stands
// lower on the screen is painted over what stands above it.
class Depth {
  public:
    virtual ~Depth() = default;
    virtual std::uint32_t depth() const = 0;
};
