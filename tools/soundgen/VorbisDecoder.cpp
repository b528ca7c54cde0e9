/*
 * Decodes a whole Vorbis file from memory by giving libvorbisfile callbacks that act on a byte
 * vector instead of a file. The callbacks share a MemoryFile, whose position they read and move.
 * Samples are gathered per channel until the stream ends, then moved into a Signal; a failure on
 * the way discards them all.
 */
#include "tools/soundgen/VorbisDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace soundgen {
namespace {

struct MemoryFile {
    // Held by reference, so the vector must outlive the decoding. The position never passes its
    // end, which the subtraction in readMemory relies on.
    const std::vector<unsigned char>& bytes;
    std::size_t position = 0;
};

std::size_t readMemory(void* destination, std::size_t size, std::size_t count, void* source) {
    auto& file = *static_cast<MemoryFile*>(source);
    const std::size_t wanted = size * count;
    const std::size_t available = file.bytes.size() - file.position;
    const std::size_t taken = std::min(wanted, available);
    // Also covers a zero item size, and avoids copying from the null pointer an empty vector may
    // hold.
    if (taken == 0) {
        return 0;
    }
    std::memcpy(destination, file.bytes.data() + file.position, taken);
    file.position += taken;
    return size == 0 ? 0 : taken / size;
}

// Follows fseek: SEEK_SET uses the offset as it is, and a target equal to the size is allowed as
// the end. A refused seek leaves the position unchanged.
int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(source);
    const auto size = static_cast<ogg_int64_t>(file.bytes.size());
    ogg_int64_t target = offset;
    if (whence == SEEK_CUR) {
        target += static_cast<ogg_int64_t>(file.position);
    } else if (whence == SEEK_END) {
        target += size;
    }
    if (target < 0 || target > size) {
        return -1;
    }
    file.position = static_cast<std::size_t>(target);
    return 0;
}

long tellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryFile*>(source)->position);
}

}  // namespace

std::optional<DecodedSound> VorbisDecoder::decode(const std::vector<unsigned char>& bytes) {
    MemoryFile file{bytes};
    // There is no close callback because the bytes belong to the caller.
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    OggVorbis_File vorbis;
    if (ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) != 0) {
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&vorbis, -1);
    if (info == nullptr || info->channels < 1) {
        ov_clear(&vorbis);
        return std::nullopt;
    }
    // Copied out now, since info points into state that ov_clear releases before the last use of
    // these values.
    const int channels = info->channels;
    const long rate = info->rate;
    std::vector<Mono> samples(static_cast<std::size_t>(channels));
    bool readable = true;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // Returns the frames per channel, at most 4096, 0 at the end and a negative value on an
        // error. The buffers belong to the library, so the samples are copied before the next
        // call.
        const long got = ov_read_float(&vorbis, &pcm, 4096, &section);
        if (got == 0) {
            break;
        }
        if (got < 0 || section != 0) {
            // A damaged page, or a second chained stream that may have another shape.
            readable = false;
            break;
        }
        for (int c = 0; c < channels; ++c) {
            samples[c].insert(samples[c].end(), pcm[c], pcm[c] + got);
        }
    }
    ov_clear(&vorbis);
    if (!readable) {
        return std::nullopt;
    }
    DecodedSound decoded{rate, Signal(channels, samples[0].size())};
    for (int c = 0; c < channels; ++c) {
        decoded.signal.channel(c) = std::move(samples[c]);
    }
    return decoded;
}

}  // namespace soundgen
