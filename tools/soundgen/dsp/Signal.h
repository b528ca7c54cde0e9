#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

using Mono = std::vector<float>;

// Frames of a sound in one or two channels at kSampleRate, as floats where 1 is full scale.
class Signal {
  public:
    // How a source that runs past the end of the signal is mixed in.
    enum class Edge { Drop, Wrap };

    Signal(int channels, std::size_t frames);

    int channels() const { return static_cast<int>(channels_.size()); }
    std::size_t frames() const { return channels_.front().size(); }
    Mono& channel(int index) { return channels_[index]; }
    const Mono& channel(int index) const { return channels_[index]; }

    // Adds a mono source starting at a frame, with a gain and a pan from -1 (left) to 1 (right); on a
    // mono signal the pan is ignored. With Wrap, what runs past the end continues from the first frame,
    // so a loop's last notes ring on into its head.
    void mix(const Mono& source, std::ptrdiff_t startFrame, float gain, float pan = 0.0f,
             Edge edge = Edge::Drop);

    float peak() const;
    double mean(int channel) const;
    void scale(float gain);
    void removeDc();
    // Linear fades at both ends (lengths in frames).
    void fadeEnds(std::size_t fadeInFrames, std::size_t fadeOutFrames);

  private:
    std::vector<Mono> channels_;
};

}  // namespace soundgen
