#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class AudioChannel;
}

namespace kovl {

// The record of one volume fade of a channel.
struct VolumeProperty {
    std::shared_ptr<platform::AudioChannel> channel;
    double initial = 0.0;
    // The volume the fade steps and applies to the channel.
    double transform = 0.0;
    double finalvolume = 0.0;
    std::uint32_t steps = 0;
    std::uint32_t duration = 0;
    std::uint32_t currentStep = 0;
    std::uint32_t delay = 0;

    bool finished() const { return currentStep == steps; }
};

}  // namespace kovl
