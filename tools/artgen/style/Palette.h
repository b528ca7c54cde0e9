/*
 * Fixes one base colour per kind of surface as compile-time constants, built by Colour::hex with
 * alpha 1. Drawing code takes rims, button states and translucent tints from these bases through
 * shade, highlight and withAlpha, so changing a value here also shifts the tones derived from it.
 * Being inline, each constant is one object shared by the sources that include it.
 */
#pragma once

#include "tools/artgen/style/Colour.h"

// The colours every picture of the game is drawn from: a warm Caribbean port in the 18th century.
namespace artgen::style::palette {

// The outline around every shape: a very dark warm brown rather than black.
inline constexpr Colour outline = Colour::hex(0x2A1A12);

// Ground and buildings.
inline constexpr Colour sand = Colour::hex(0xE8C98E);
// Worked through hex: 0xC9, 0x92 and 0x3E are 201, 146 and 62, which divided by 255 give about
// 0.79, 0.57 and 0.24.
inline constexpr Colour ochre = Colour::hex(0xC9923E);
inline constexpr Colour street = Colour::hex(0xD9B477);
inline constexpr Colour terracotta = Colour::hex(0xC0582F);
inline constexpr Colour whitewash = Colour::hex(0xF3EDE0);
inline constexpr Colour stone = Colour::hex(0x9C958A);
inline constexpr Colour darkStone = Colour::hex(0x6B655E);

// Sea and plants.
inline constexpr Colour turquoise = Colour::hex(0x3CC3C0);
inline constexpr Colour sea = Colour::hex(0x1F86B5);
inline constexpr Colour deepSea = Colour::hex(0x114E80);
inline constexpr Colour foam = Colour::hex(0xE9FBFF);
inline constexpr Colour palm = Colour::hex(0x3E9A3A);
inline constexpr Colour leaf = Colour::hex(0x6CBF3F);
inline constexpr Colour darkLeaf = Colour::hex(0x24652F);
inline constexpr Colour trunk = Colour::hex(0x8A5A33);

// Wood, rope, metal and treasure.
inline constexpr Colour wood = Colour::hex(0xA8683A);
inline constexpr Colour lightWood = Colour::hex(0xC98F56);
inline constexpr Colour darkWood = Colour::hex(0x6E4023);
inline constexpr Colour rope = Colour::hex(0xCDB07A);
inline constexpr Colour iron = Colour::hex(0x5C6269);
inline constexpr Colour steel = Colour::hex(0xB9C3CC);
inline constexpr Colour brass = Colour::hex(0xD3A443);
inline constexpr Colour gold = Colour::hex(0xF2C230);
inline constexpr Colour silver = Colour::hex(0xD4D8DE);
inline constexpr Colour glassGreen = Colour::hex(0x2F7A4A);
inline constexpr Colour wine = Colour::hex(0x7A1E2C);
inline constexpr Colour parchment = Colour::hex(0xF1DFB0);
// Word buttons on parchment fill their letters with this, because the light lettering used on wood
// and brass would hardly show there.
inline constexpr Colour ink = Colour::hex(0x4A2E1C);
inline constexpr Colour porcelain = Colour::hex(0xF4F1EA);
inline constexpr Colour cobalt = Colour::hex(0x2B59B8);

// People.
inline constexpr Colour skin = Colour::hex(0xF0C29A);
inline constexpr Colour tannedSkin = Colour::hex(0xC98B5E);
inline constexpr Colour hair = Colour::hex(0x4B2E1E);
inline constexpr Colour redCoat = Colour::hex(0xC62E2A);
inline constexpr Colour tricorn = Colour::hex(0x2C2426);
inline constexpr Colour spanishWhite = Colour::hex(0xF2F0E8);
inline constexpr Colour spanishBlue = Colour::hex(0x2D4FA0);
inline constexpr Colour linen = Colour::hex(0xE6D8B8);
inline constexpr Colour breeches = Colour::hex(0x7B5B3A);
inline constexpr Colour boot = Colour::hex(0x3A2A22);

// Effects.
inline constexpr Colour blood = Colour::hex(0xB3202A);
inline constexpr Colour fire = Colour::hex(0xFF8A1F);
inline constexpr Colour flame = Colour::hex(0xFFD23F);
inline constexpr Colour smoke = Colour::hex(0x8E8A86);
inline constexpr Colour energy = Colour::hex(0xE33B2E);
// Ground shadows use this with a low alpha. Its shade is not pure black: the cool offset in shade
// lifts blue to 0.03.
inline constexpr Colour black = Colour::hex(0x000000);
// Highlighting white dims it slightly, since the target is a warm white: the default amount gives
// about 1, 0.993 and 0.965.
inline constexpr Colour white = Colour::hex(0xFFFFFF);

}  // namespace artgen::style::palette
