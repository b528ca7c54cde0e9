#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace platform {

// Decodes an Ogg Vorbis file held in memory a little at a time, as 16-bit signed samples in the
// machine's byte order, channels interleaved: the same samples SDL_mixer makes of the file when it
// decodes it whole. One stream reads one playback; the encoded bytes are shared between streams.
class VorbisStream {
    // Only open() makes streams.
    struct Key {
        explicit Key() = default;
    };

  public:
    using Encoded = std::shared_ptr<const std::vector<std::uint8_t>>;

    // None when the bytes are not one readable Vorbis stream.
    static std::unique_ptr<VorbisStream> open(Encoded encoded);
    VorbisStream(Key, Encoded encoded, SDL_RWops* source);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int channels() const { return channels_; }
    long rate() const { return rate_; }
    std::uint64_t frames() const { return frames_; }

    // Makes the next read start at the frame. False when the file cannot be positioned there.
    bool seek(std::uint64_t frame);
    // Fills the buffer with the next samples; past the end of the file, or after a damaged page, with
    // silence.
    void read(std::uint8_t* into, std::size_t bytes);

  private:
    struct CloseSource {
        void operator()(SDL_RWops* source) const { SDL_RWclose(source); }
    };

    bool decodable();

    Encoded encoded_;
    std::unique_ptr<SDL_RWops, CloseSource> source_;
    // Holds pointers into itself once opened, so it stays where it was made.
    std::unique_ptr<OggVorbis_File> file_;
    bool opened_ = false;
    bool ended_ = false;
    int channels_ = 0;
    long rate_ = 0;
    std::uint64_t frames_ = 0;
};

}  // namespace platform
