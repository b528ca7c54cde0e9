/*
 * Turns a recipe into a waveform at its target level and then into Vorbis bytes. The stem seeds
 * both the synthesis and the stream's serial number, so a recipe does not depend on which others
 * are rendered or in what order.
 */
#include "tools/soundgen/SoundMastering.h"

#include <cmath>
#include <stdexcept>

#include "tools/soundgen/VorbisDecoder.h"
#include "tools/soundgen/VorbisEncoder.h"
#include "tools/soundgen/dsp/Shapes.h"

namespace soundgen {
namespace {

constexpr float kMusicQuality = 0.3f;
constexpr float kEffectQuality = 0.4f;
// Decoded peaks may exceed the target by this much (about 0.3 dB) before the level is lowered.
constexpr float kOvershootAllowance = 1.035f;
// Counts encodings, the first included; the last one is returned whatever its peak.
constexpr int kLevelAttempts = 4;

// Amplitude decibels: -1 dB gives about 0.891 and -3 dB about 0.708.
float fromDb(float db) {
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace

Signal SoundMastering::master(const SoundRecipe& recipe) {
    Random random(Random::seedOf(recipe.stem));
    Signal signal = recipe.make(random);
    signal.removeDc();
    if (!recipe.looped) {
        signal.fadeEnds(framesOf(0.001), framesOf(0.015));
    }
    // Measured after the offset and the fades, since both can change the peak.
    const float peak = signal.peak();
    if (peak <= 0.0f) {
        throw std::runtime_error("the sound " + recipe.stem + " came out silent");
    }
    signal.scale(fromDb(recipe.peakDb) / peak);
    return signal;
}

std::vector<unsigned char> SoundMastering::encode(const SoundRecipe& recipe, Signal signal) {
    const float quality = signal.channels() > 1 ? kMusicQuality : kEffectQuality;
    const auto serial = static_cast<std::uint32_t>(Random::seedOf(recipe.stem));
    const float target = fromDb(recipe.peakDb);
    for (int attempt = 0;; ++attempt) {
        std::vector<unsigned char> bytes = VorbisEncoder::encode(signal, serial, quality);
        const auto decoded = VorbisDecoder::decode(bytes);
        if (!decoded) {
            throw std::runtime_error("the encoding of " + recipe.stem + " does not decode");
        }
        const float peak = decoded->signal.peak();
        if (peak <= target * kOvershootAllowance || attempt + 1 == kLevelAttempts) {
            return bytes;
        }
        // For a target of 0.891 the limit is about 0.922; a decoded peak of 0.95 scales the signal
        // by 0.938 and encodes again. The corrections add up over the attempts.
        signal.scale(target / peak);
    }
}

}  // namespace soundgen
