#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace platform {

class AudioClip;
class AudioOutput;

// An embedded sound played once per play() at a volume, outside the sound library. A playback runs
// to the end of the sound, also after this object is gone, unless AudioOutput::stopAll stops it.
class OneShotSound {
  public:
    // A sound that cannot be decoded stays silent.
    OneShotSound(AudioOutput& output, std::span<const std::uint8_t> encoded, double volume = 1.0);
    ~OneShotSound();
    OneShotSound(const OneShotSound&) = delete;
    OneShotSound& operator=(const OneShotSound&) = delete;

    // Starts one more playback; with every channel busy the sound is skipped.
    void play();
    double volume() const { return volume_; }
    void setVolume(double volume) { volume_ = volume; }

  private:
    std::unique_ptr<AudioClip> clip_;
    double volume_;
};

}  // namespace platform
