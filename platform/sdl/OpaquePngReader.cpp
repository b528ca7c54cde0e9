#include "platform/sdl/OpaquePngReader.h"

#include <png.h>

#include <csetjmp>

#include "platform/sdl/PngMemoryStream.h"

namespace platform {

namespace {

// libpng reports errors by longjmp; warnings are not worth a line.
void quietWarning(png_structp, png_const_charp) {}

// The format SDL_CreateTextureFromSurface takes for a picture without alpha: the renderer's first
// one without alpha. Zero when it is not one of the two whose bytes libpng can write directly.
Uint32 textureFormat(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || SDL_GetRendererInfo(&renderer, &info) != 0) {
        return 0;
    }
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        const Uint32 format = info.texture_formats[i];
        if (!SDL_ISPIXELFORMAT_FOURCC(format) && !SDL_ISPIXELFORMAT_ALPHA(format)) {
            return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_BGR888 ? format : 0;
        }
    }
    return 0;
}

// What a longjmp out of the rows must clean up; it belongs to the caller.
struct Target {
    SdlPtr<SDL_Texture> texture;
    bool locked = false;
    bool complete = false;
};

// Reads the header and, for an opaque RGB picture, every row into a new texture; the caller has set
// the jump buffer.
void readRows(png_structp png, png_infop info, SDL_Renderer& renderer, Uint32 format, Target& target) {
    png_read_info(png, info);
    const auto width = png_get_image_width(png, info);
    const auto height = png_get_image_height(png, info);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB || png_get_bit_depth(png, info) != 8 ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ||
        png_get_valid(png, info, PNG_INFO_tRNS) != 0) {
        return;
    }
    // Four bytes a pixel, the fourth zero as SDL's conversion leaves it: B, G, R for RGB888 (read as
    // one 32-bit word on this little-endian machine), R, G, B for BGR888.
    if (format == SDL_PIXELFORMAT_RGB888) {
        png_set_bgr(png);
    }
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) {
        return;
    }
    target.texture.reset(SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STREAMING,
                                           static_cast<int>(width), static_cast<int>(height)));
    void* pixels = nullptr;
    int pitch = 0;
    if (!target.texture || SDL_LockTexture(target.texture.get(), nullptr, &pixels, &pitch) != 0) {
        return;
    }
    target.locked = true;
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, static_cast<png_bytep>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch, nullptr);
    }
    SDL_UnlockTexture(target.texture.get());
    target.locked = false;
    target.complete = true;
}

}  // namespace

std::unique_ptr<SdlTexture> OpaquePngReader::read(SDL_Renderer& renderer,
                                                  std::span<const std::uint8_t> encoded) {
    PngMemoryStream stream(encoded);
    const Uint32 format = textureFormat(renderer);
    if (!stream.isPng() || format == 0) {
        return nullptr;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quietWarning);
    if (png == nullptr) {
        return nullptr;
    }
    png_infop info = png_create_info_struct(png);
    // Declared before the jump point so a longjmp leaves it intact and it is freed once.
    Target target;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        stream.attach(png);
        // The chunks' CRCs still guard the bytes; the inflated stream's own sum would cost a fifth
        // of the reading of a large picture.
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        readRows(png, info, renderer, format, target);
    }
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    if (target.locked) {
        SDL_UnlockTexture(target.texture.get());
    }
    if (!target.complete) {
        return nullptr;
    }
    auto texture = std::make_unique<SdlTexture>(std::move(target.texture));
    texture->setOpaque(true);
    return texture;
}

}  // namespace platform
