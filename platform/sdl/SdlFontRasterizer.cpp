/*
 * Draws the characters of an alphabet from a font held in memory into separate RGBA bitmaps. The
 * constructor and destructor bracket the use of SDL_ttf, and rasterize opens the face, measures
 * and renders the glyphs, and closes it again on return. A face that cannot be opened throws,
 * while trouble with a single glyph leaves it out or without a bitmap.
 */
#include "platform/sdl/SdlFontRasterizer.h"

#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/sdl/SdlDeleter.h"

namespace platform {

namespace {

// White leaves the glyph's shape to the alpha channel, so the bitmap can be tinted by multiplying.
constexpr SDL_Color kWhite{255, 255, 255, 255};

SdlPtr<TTF_Font> openFace(std::span<const std::uint8_t> bytes, int pixelSize) {
    // SDL takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX) || pixelSize <= 0) {
        throw std::runtime_error("cannot read the font face: no data or a size under 1");
    }
    // The stream reads the caller's bytes in place, so they must stay alive as long as the font.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_ttf, which closes it with the font or when opening fails.
    SdlPtr<TTF_Font> font(TTF_OpenFontRW(stream, 1, pixelSize));
    if (!font) {
        throw std::runtime_error(std::string("cannot read the font face: ") + TTF_GetError());
    }
    return font;
}

std::vector<std::uint8_t> rgbaRows(SDL_Surface& rendered) {
    SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(&rendered, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return {};
    }
    std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are copied one by one because the pitch may exceed the 4 bytes per pixel that the
        // packed result uses.
        std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(row), source + rgba->pitch * row,
                    rowBytes);
    }
    return pixels;
}

}  // namespace

SdlFontRasterizer::SdlFontRasterizer() {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
}

SdlFontRasterizer::~SdlFontRasterizer() {
    // Balances the TTF_Init of the constructor; if that threw, this destructor does not run.
    TTF_Quit();
}

FontRasterizer::Face SdlFontRasterizer::rasterize(std::span<const std::uint8_t> trueTypeFace, int pixelSize,
                                                  const std::u32string& alphabet) {
    SdlPtr<TTF_Font> font = openFace(trueTypeFace, pixelSize);
    Face face;
    face.lineHeight = TTF_FontLineSkip(font.get());
    face.ascent = TTF_FontAscent(font.get());
    for (char32_t codepoint : alphabet) {
        auto ch = static_cast<Uint32>(codepoint);
        int advance = 0;
        // Characters the face lacks are left out, so the result can hold fewer glyphs than the
        // alphabet and must be matched by codepoint, not by position.
        if (!TTF_GlyphIsProvided32(font.get(), ch) ||
            TTF_GlyphMetrics32(font.get(), ch, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
            continue;
        }
        SdlPtr<SDL_Surface> rendered(TTF_RenderGlyph32_Blended(font.get(), ch, kWhite));
        // Starts with no bitmap but the real advance, so a glyph that fails to render still takes
        // up its space in the text.
        Glyph glyph{codepoint, 0, 0, advance, {}};
        if (rendered) {
            glyph.rgba = rgbaRows(*rendered);
            // Zero when the conversion failed, so that width * height * 4 matches the number of
            // bytes in rgba.
            glyph.width = glyph.rgba.empty() ? 0 : rendered->w;
            glyph.height = glyph.rgba.empty() ? 0 : rendered->h;
        }
        face.glyphs.push_back(std::move(glyph));
    }
    return face;
}

}  // namespace platform
