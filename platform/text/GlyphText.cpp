/*
 * Lays out marked-up text as placed glyphs and draws them from a font's atlas. A change of text,
 * font, wrap width or alignment runs the whole layout again: the text is decoded into coloured
 * characters, those the font lacks are dropped, the rest are measured and broken into lines, and
 * each glyph gets a position relative to the text's corner. Drawing only scales these stored
 * positions to the screen. The font is borrowed, so it must outlive its use here.
 */
#include "platform/text/GlyphText.h"

#include <algorithm>
#include <charconv>

#include "platform/scene/ViewCamera.h"
#include "platform/text/GlyphFont.h"
#include "platform/text/WordWrap.h"

namespace platform {
namespace {

// No colour means that the text's own tint applies when it is drawn.
struct Character {
    char32_t codepoint;
    std::optional<Color> color;
};

// Decodes one UTF-8 sequence; a malformed byte is skipped as U+FFFD, which no alphabet holds.
char32_t decodeUtf8(const std::string& text, std::size_t& i) {
    auto byte = static_cast<unsigned char>(text[i++]);
    // The lead byte tells how many bytes follow, and the mask keeps its payload bits. For C3 A9,
    // extra is 1, C3 gives 3, and (3 << 6) | 0x29 is 233, the letter é.
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    if (byte >= 0x80 && extra == 0) {
        return U'\uFFFD';
    }
    char32_t codepoint = extra == 0 ? byte : byte & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so decoding resumes with it and a
        // plain character after a cut sequence survives.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return U'\uFFFD';
        }
        codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return codepoint;
}

// Reads "@[r,g,b]" at position i; on success moves i past it.
std::optional<Color> readColourMark(const std::string& text, std::size_t& i) {
    if (text.compare(i, 2, "@[") != 0) {
        return std::nullopt;
    }
    std::size_t close = text.find(']', i);
    if (close == std::string::npos) {
        return std::nullopt;
    }
    int channels[3] = {};
    const char* cursor = text.data() + i + 2;
    const char* end = text.data() + close;
    for (int c = 0; c < 3; ++c) {
        auto [next, error] = std::from_chars(cursor, end, channels[c]);
        // The first two numbers must end at a comma and the third at the bracket. "@[255,0,0]"
        // passes; "@[255, 0, 0]" does not, since from_chars skips no spaces.
        if (error != std::errc{} || (c < 2 && (next == end || *next != ',')) || (c == 2 && next != end)) {
            return std::nullopt;
        }
        cursor = next + 1;
    }
    i = close + 1;
    // Channels out of range are clamped rather than refused: 300 becomes 255 and -5 becomes 0.
    auto clampChannel = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
    return Color{clampChannel(channels[0]), clampChannel(channels[1]), clampChannel(channels[2]), 255};
}

std::vector<Character> parse(const std::string& text) {
    std::vector<Character> characters;
    std::optional<Color> colour;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '@') {
            if (auto mark = readColourMark(text, i)) {
                // The colour holds until the next valid mark. A malformed mark falls through
                // instead, and its characters are read as ordinary text.
                colour = mark;
                continue;
            }
        }
        characters.push_back({decodeUtf8(text, i), colour});
    }
    return characters;
}

// The text's characters without its mark-up and without those the font does not hold; line breaks
// are kept as breaks.
std::vector<Character> drawnCharacters(const std::string& text, const GlyphFont& font) {
    std::vector<Character> characters;
    for (const Character& c : parse(text)) {
        // Dropping characters without a glyph here is what lets piecesOf use the result of find
        // without a null check.
        if (c.codepoint == U'\n' || font.find(c.codepoint) != nullptr) {
            characters.push_back(c);
        }
    }
    return characters;
}

// The room each character takes along its line; a line break takes none.
std::vector<WordWrap::Piece> piecesOf(const std::vector<Character>& characters, const GlyphFont& font) {
    std::vector<WordWrap::Piece> pieces;
    pieces.reserve(characters.size());
    for (const Character& c : characters) {
        const float advance =
            c.codepoint == U'\n' ? 0
                                 : static_cast<float>(font.find(c.codepoint)->advance + font.letterSpacing());
        // One piece per character, in the same order, so an index into one list also fits the
        // other.
        pieces.push_back({c.codepoint, advance});
    }
    return pieces;
}

// Where a line starts within the box, by the alignment.
float lineStart(GlyphText::Align align, float box, float lineWidth) {
    switch (align) {
        case GlyphText::Align::Left:
            return 0;
        case GlyphText::Align::Center:
            // A line of 120 in a box of 200 starts at 40.
            return (box - lineWidth) / 2;
        case GlyphText::Align::Right:
            return box - lineWidth;
    }
    return 0;
}

}  // namespace

GlyphText::GlyphText(float x, float y, const GlyphFont* font, std::string text, float wrapWidth, Align align)
    : SceneObject(x, y), text_(std::move(text)), font_(font), wrapWidth_(wrapWidth), align_(align) {
    solid = false;
    relayout();
}

void GlyphText::setText(std::string text) {
    // An unchanged text costs no new layout, so it may be set every frame.
    if (text != text_) {
        text_ = std::move(text);
        relayout();
    }
}

void GlyphText::setFont(const GlyphFont* font) {
    font_ = font;
    relayout();
}

void GlyphText::setWrapWidth(float wrapWidth) {
    wrapWidth_ = wrapWidth;
    relayout();
}

void GlyphText::setAlign(Align align) {
    align_ = align;
    relayout();
}

void GlyphText::relayout() {
    // Everything is reset first, so the early returns for a missing font or no drawable characters
    // leave an empty text of size 0.
    placed_.clear();
    lines_ = 0;
    width = 0;
    height = 0;
    if (font_ == nullptr) {
        return;
    }
    const std::vector<Character> characters = drawnCharacters(text_, *font_);
    if (characters.empty()) {
        return;
    }
    const std::vector<WordWrap::Piece> pieces = piecesOf(characters, *font_);
    const std::vector<WordWrap::Line> lines = WordWrap::lines(pieces, wrapWidth_);

    float widest = 0;
    for (const WordWrap::Line& line : lines) {
        widest = std::max(widest, line.width);
    }
    // With a wrap width the box is that full width, even if the lines are shorter. Otherwise it is
    // the widest line: for centred lines of 120 and 80 the box is 120 and the second starts at 20.
    const float box = wrapWidth_ > 0 ? wrapWidth_ : widest;
    const auto lineHeight = static_cast<float>(font_->lineHeight());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const WordWrap::Line& line = lines[l];
        float penX = lineStart(align_, box, line.width);
        const float penY = static_cast<float>(l) * lineHeight;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // The result is used unchecked, so the line ranges must leave out line breaks, for
            // which the font may hold no glyph.
            const GlyphFont::Glyph* glyph = font_->find(characters[i].codepoint);
            // A glyph without area, as a space may be, is not placed but still moves the pen.
            if (glyph->source.w > 0 && glyph->source.h > 0) {
                placed_.push_back({characters[i].codepoint, glyph->source, penX, penY, characters[i].color});
            }
            penX += pieces[i].advance;
        }
    }
    lines_ = static_cast<int>(lines.size());
    width = box;
    // Counts full line heights, so three lines at 20 give 60 whatever glyphs they hold.
    height = static_cast<float>(lines_) * lineHeight;
}

void GlyphText::draw(Renderer& renderer, const ViewCamera& camera) {
    const Texture* atlas = font_ != nullptr ? font_->atlas() : nullptr;
    if (atlas == nullptr || alpha <= 0) {
        return;
    }
    // The screen place of the text's top-left corner and the size of one text pixel on screen.
    Rect unit = pictureOnScreen(camera, 1, 1);
    DrawStyle style = drawStyle();
    for (const Placed& glyph : placed_) {
        // A mark's colour replaces the tint for its glyph and is not mixed with it.
        style.tint = glyph.color.value_or(tint);
        // Positions and sizes scale by the same unit: with unit.x at 10 and unit.w at 2, a glyph
        // at x 5 lands at 20.
        Rect target{unit.x + glyph.x * unit.w, unit.y + glyph.y * unit.h, glyph.source.w * unit.w,
                    glyph.source.h * unit.h};
        renderer.drawTexture(*atlas, glyph.source, target, style);
    }
}

}  // namespace platform
