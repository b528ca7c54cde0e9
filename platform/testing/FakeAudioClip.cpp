/*
 * Passes each play to the output together with the source string given at construction; the output
 * must outlive the clip.
 */
#include "platform/testing/FakeAudioClip.h"

#include "platform/testing/FakeAudioOutput.h"

namespace platform {

FakeAudioClip::FakeAudioClip(FakeAudioOutput& output, std::string source)
    : output_(output), source_(std::move(source)) {}

std::unique_ptr<AudioChannel> FakeAudioClip::play(double startMs, double volume) {
    return output_.startPlayback(source_, startMs, volume);
}

}  // namespace platform
