#pragma once

#include <string>

#include "platform/text/GlyphText.h"

// A text drawn over a dark outline, so that light letters stay readable on any ground: the light
// parchment of the menu background, the town behind the Hud. The outline is a sixteenth of the
// font's size thick, two pixels at least: a thinner one leaves small letters on their ground.
class OutlinedText : public platform::GlyphText {
  public:
    static constexpr platform::Color kOutlineColour{48, 28, 16, 255};
    static constexpr float kMinThickness = 2;

    OutlinedText(float x, float y, const platform::GlyphFont* font, std::string text, float wrapWidth,
                 Align align);

    void draw(platform::Renderer& renderer, const platform::ViewCamera& camera) override;
};
