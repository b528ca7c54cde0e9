/*
 * Serves libpng's read requests by copying from a byte span and moving a position forward.
 */
#include "platform/sdl/PngMemoryStream.h"

#include <cstring>

namespace platform {

bool PngMemoryStream::isPng() const {
    // The size test comes first because png_sig_cmp reads eight bytes.
    return bytes_.size() >= 8 && png_sig_cmp(bytes_.data(), 0, 8) == 0;
}

void PngMemoryStream::attach(png_structp png) {
    png_set_read_fn(png, this, &PngMemoryStream::read);
}

void PngMemoryStream::read(png_structp png, png_bytep out, png_size_t count) {
    auto* stream = static_cast<PngMemoryStream*>(png_get_io_ptr(png));
    // at_ never passes the size, so the subtraction cannot wrap; png_error does not return, so the
    // copy is skipped.
    if (count > stream->bytes_.size() - stream->at_) {
        png_error(png, "truncated");
    }
    std::memcpy(out, stream->bytes_.data() + stream->at_, count);
    stream->at_ += count;
}

}  // namespace platform
