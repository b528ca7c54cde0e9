#pragma once

#include "tools/artgen/style/Colour.h"
#include "tools/artgen/style/Palette.h"

namespace artgen::screens {

using Colour = style::Colour;

// The game's palette, with the few colours that only the menus, the story and the Hud add to it.
namespace palette {
using namespace style::palette;
inline constexpr Colour cream = Colour::hex(0xFFF4D6);
inline constexpr Colour parchmentDark = Colour::hex(0xD9B77A);
inline constexpr Colour sky = Colour::hex(0x8FD3F0);
inline constexpr Colour navy = Colour::hex(0x1F3A6B);
inline constexpr Colour green = Colour::hex(0x4CAF50);
inline constexpr Colour red = Colour::hex(0xD83A2A);
inline constexpr Colour ribbonRed = Colour::hex(0xB8322A);
}  // namespace palette

}  // namespace artgen::screens
