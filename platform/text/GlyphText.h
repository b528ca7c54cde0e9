#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace platform {

class GlyphFont;

// A text drawn with a GlyphFont from UTF-8. Lines break at "\n" and, with a wrap width, between
// words (a word longer than the width breaks between characters). Lines align left, centred or
// right within the wrap width (without one, within the widest line). "@[r,g,b]" switches the
// colour of the characters after it; the others take the tint. Characters outside the font's
// alphabet are neither drawn nor take room. The hitbox is the laid-out text's size.
class GlyphText : public SceneObject {
  public:
    enum class Align { Left, Center, Right };

    GlyphText(float x, float y, const GlyphFont* font, std::string text = "", float wrapWidth = 0,
              Align align = Align::Left);

    void setText(std::string text);
    const std::string& text() const { return text_; }
    void setFont(const GlyphFont* font);
    const GlyphFont* font() const { return font_; }
    void setWrapWidth(float wrapWidth);
    void setAlign(Align align);
    int lineCount() const { return lines_; }

    // A drawn character: where it sits in the text box and its mark-up colour, if any.
    struct Placed {
        char32_t codepoint;
        Rect source;
        float x;
        float y;
        std::optional<Color> color;
    };
    const std::vector<Placed>& layout() const { return placed_; }

    void draw(Renderer& renderer, const ViewCamera& camera) override;

  private:
    void relayout();

    std::string text_;
    const GlyphFont* font_;
    float wrapWidth_;
    Align align_;
    int lines_ = 0;
    std::vector<Placed> placed_;
};

}  // namespace platform
