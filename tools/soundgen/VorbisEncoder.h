#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/dsp/Signal.h"

namespace soundgen {

// Encodes a signal as an Ogg Vorbis file in memory. The same signal and serial number give the same
// bytes every time.
class VorbisEncoder {
  public:
    // quality from -0.1 (smallest) to 1 (best), as libvorbisenc's variable bit rate takes it.
    static std::vector<unsigned char> encode(const Signal& signal, std::uint32_t serial, float quality);
};

}  // namespace soundgen
