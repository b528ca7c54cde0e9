#pragma once

#include <optional>
#include <vector>

#include "tools/soundgen/dsp/Signal.h"

namespace soundgen {

struct DecodedSound {
    long sampleRate;
    Signal signal;
};

// Decodes an Ogg Vorbis file held in memory; none when the bytes are not a readable Vorbis stream.
class VorbisDecoder {
  public:
    static std::optional<DecodedSound> decode(const std::vector<unsigned char>& bytes);
};

}  // namespace soundgen
