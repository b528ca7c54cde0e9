#include "platform/text/GlyphText.h"

#include <algorithm>
#include <charconv>

#include "platform/text/GlyphFont.h"
#include "platform/scene/ViewCamera.h"

namespace platform {
namespace {

struct Character {
    char32_t codepoint;
    std::optional<Color> color;
};

// Decodes one UTF-8 sequence; a malformed byte is skipped as U+FFFD, which no alphabet holds.
char32_t decodeUtf8(const std::string& text, std::size_t& i) {
    auto byte = static_cast<unsigned char>(text[i++]);
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    if (byte >= 0x80 && extra == 0) {
        return U'\uFFFD';
    }
    char32_t codepoint = extra == 0 ? byte : byte & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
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
        if (error != std::errc{} || (c < 2 && (next == end || *next != ',')) || (c == 2 && next != end)) {
            return std::nullopt;
        }
        cursor = next + 1;
    }
    i = close + 1;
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
                colour = mark;
                continue;
            }
        }
        characters.push_back({decodeUtf8(text, i), colour});
    }
    return characters;
}

}  // namespace

GlyphText::GlyphText(float x, float y, const GlyphFont* font, std::string text, float wrapWidth, Align align)
    : SceneObject(x, y), text_(std::move(text)), font_(font), wrapWidth_(wrapWidth), align_(align) {
    solid = false;
    relayout();
}

void GlyphText::setText(std::string text) {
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
    placed_.clear();
    lines_ = 0;
    width = 0;
    height = 0;
    if (font_ == nullptr) {
        return;
    }
    // Only the characters of the alphabet are kept; line breaks are kept as breaks.
    std::vector<Character> characters;
    for (const Character& c : parse(text_)) {
        if (c.codepoint == U'\n' || font_->find(c.codepoint) != nullptr) {
            characters.push_back(c);
        }
    }
    if (characters.empty()) {
        return;
    }
    auto advanceOf = [&](const Character& c) {
        return static_cast<float>(font_->find(c.codepoint)->advance + font_->letterSpacing());
    };

    // Each line as a range of characters, found greedily word by word.
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };
    std::vector<Line> lines;
    std::size_t lineStart = 0;
    while (lineStart <= characters.size()) {
        std::size_t i = lineStart;
        float lineWidth = 0;
        std::size_t lastBreak = lineStart;  // the end of the line at the last space
        float widthAtBreak = 0;
        std::size_t next = characters.size() + 1;
        while (i < characters.size() && characters[i].codepoint != U'\n') {
            float advance = advanceOf(characters[i]);
            bool overflows = wrapWidth_ > 0 && lineWidth + advance > wrapWidth_ && i > lineStart;
            if (overflows && characters[i].codepoint != U' ') {
                break;
            }
            if (characters[i].codepoint == U' ') {
                lastBreak = i;
                widthAtBreak = lineWidth;
            }
            lineWidth += advance;
            ++i;
        }
        if (i < characters.size() && characters[i].codepoint == U'\n') {
            lines.push_back({lineStart, i, lineWidth});
            next = i + 1;
        } else if (i >= characters.size()) {
            lines.push_back({lineStart, i, lineWidth});
        } else if (lastBreak > lineStart) {
            lines.push_back({lineStart, lastBreak, widthAtBreak});
            next = lastBreak + 1;  // the space at the break is dropped
        } else {
            lines.push_back({lineStart, i, lineWidth});  // one long word: break between characters
            next = i;
        }
        lineStart = next;
    }

    float widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
    }
    float box = wrapWidth_ > 0 ? wrapWidth_ : widest;
    float lineHeight = static_cast<float>(font_->lineHeight());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float penX = align_ == Align::Left     ? 0
                     : align_ == Align::Center ? (box - line.width) / 2
                                               : box - line.width;
        float penY = static_cast<float>(l) * lineHeight;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const GlyphFont::Glyph* glyph = font_->find(characters[i].codepoint);
            if (glyph->source.w > 0 && glyph->source.h > 0) {
                placed_.push_back({characters[i].codepoint, glyph->source, penX, penY, characters[i].color});
            }
            penX += advanceOf(characters[i]);
        }
    }
    lines_ = static_cast<int>(lines.size());
    width = box;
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
        style.tint = glyph.color.value_or(tint);
        Rect target{unit.x + glyph.x * unit.w, unit.y + glyph.y * unit.h, glyph.source.w * unit.w,
                    glyph.source.h * unit.h};
        renderer.drawTexture(*atlas, glyph.source, target, style);
    }
}

}  // namespace platform
