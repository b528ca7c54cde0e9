/*
 * Feeds an Ogg Vorbis file held in memory to vorbisfile through SDL_RWops callbacks. open() builds
 * the stream and lets decodable() read the headers; a stream that fails is destroyed there, so
 * callers of seek() and read() hold an opened file_. Those two share the decoder's position and
 * ended_, which read() sets and seek() clears.
 */
#include "platform/sdl/audio/VorbisStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

std::size_t readSource(void* into, std::size_t size, std::size_t count, void* source) {
    return SDL_RWread(static_cast<SDL_RWops*>(source), into, size, count);
}

// SDL_RWseek returns the new offset, while vorbisfile expects 0 for success and -1 for failure.
int seekSource(void* source, ogg_int64_t offset, int whence) {
    return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, whence) < 0 ? -1 : 0;
}

long tellSource(void* source) {
    return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(source)));
}

constexpr bool kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN;

}  // namespace

std::unique_ptr<VorbisStream> VorbisStream::open(Encoded encoded) {
    if (!encoded || encoded->empty()) {
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(encoded->data(), static_cast<int>(encoded->size()));
    if (source == nullptr) {
        return nullptr;
    }
    auto stream = std::make_unique<VorbisStream>(Key{}, std::move(encoded), source);
    if (!stream->decodable()) {
        return nullptr;
    }
    return stream;
}

VorbisStream::VorbisStream(Key, Encoded encoded, SDL_RWops* source)
    : encoded_(std::move(encoded)), source_(source), file_(std::make_unique<OggVorbis_File>()) {}

VorbisStream::~VorbisStream() {
    // This runs before the members are destroyed, so the decoder is cleared while source_ is still
    // open.
    if (opened_) {
        ov_clear(file_.get());
    }
}

bool VorbisStream::decodable() {
    // The close callback is null because source_ closes the SDL_RWops itself; a second close would
    // free it twice.
    const ov_callbacks callbacks{readSource, seekSource, nullptr, tellSource};
    opened_ = ov_open_callbacks(source_.get(), file_.get(), nullptr, 0, callbacks) == 0;
    // Chained streams may differ in channels and rate, which a single channels_ and rate_ could
    // not describe.
    if (!opened_ || ov_streams(file_.get()) != 1) {
        return false;
    }
    const vorbis_info* info = ov_info(file_.get(), -1);
    const ogg_int64_t total = ov_pcm_total(file_.get(), -1);
    if (info == nullptr || info->channels < 1 || total < 0) {
        return false;
    }
    channels_ = info->channels;
    rate_ = info->rate;
    frames_ = static_cast<std::uint64_t>(total);
    return true;
}

bool VorbisStream::seek(std::uint64_t frame) {
    ended_ = false;
    return ov_pcm_seek(file_.get(), static_cast<ogg_int64_t>(frame)) == 0;
}

void VorbisStream::read(std::uint8_t* into, std::size_t bytes) {
    std::size_t filled = 0;
    while (!ended_ && filled < bytes) {
        // The cap of 65536 bytes keeps the cast to int in range for large buffers.
        const int wanted = static_cast<int>(std::min<std::size_t>(bytes - filled, 1 << 16));
        int section = 0;
        const long got =
            ov_read(file_.get(), reinterpret_cast<char*>(into + filled), wanted, kBigEndian, 2, 1, &section);
        // A hole is a gap in the data, not the end: decoding resumes behind it.
        if (got == OV_HOLE) {
            continue;
        }
        if (got <= 0) {
            ended_ = true;
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    std::memset(into + filled, 0, bytes - filled);
}

}  // namespace platform
