#include "src/KOVL/media/SoundObject.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "src/KOVL/media/FileLoad.h"
#include "src/KOVL/media/FileSoundLoader.h"
#include "src/KOVL/media/LoadingChannel.h"
#include "src/KOVL/media/SoundGroup.h"

namespace kovl {

SoundObject::SoundObject(SoundGroup& group, EmbeddedSound classref, double volume)
    : volume(volume), group_(group), name_(group.groupname()), classref_(std::move(classref)) {}

SoundObject::SoundObject(SoundGroup& group, std::string url, double volume, bool autoload,
                         std::optional<platform::AudioLoadSettings> loadcontext)
    : volume(volume),
      group_(group),
      name_(group.groupname()),
      url_(std::move(url)),
      autoload_(autoload),
      loadcontext_(std::move(loadcontext)) {}

SoundObject::~SoundObject() = default;

void SoundObject::startLoading(FileSoundLoader& loader) {
    if (!classref_ && !load_) {
        load_ = loader.load(url_, name_, loadcontext_);
        autoload_ = true;
    }
}

std::shared_ptr<platform::AudioChannel> SoundObject::play(double startMs, double volume,
                                                          platform::AudioOutput& output,
                                                          FileSoundLoader& loader) {
    auto started = classref_ ? playEmbedded(startMs, volume, output) : playFile(startMs, volume, loader);
    // Null results stay out of the list, because stop() dereferences every entry.
    if (started) {
        channels_.push_back(started);
    }
    return started;
}

std::shared_ptr<platform::AudioChannel> SoundObject::playEmbedded(double startMs, double volume,
                                                                  platform::AudioOutput& output) {
    // A failed decode is remembered, so later plays return null without trying the same bytes
    // again.
    if (!clip_ && !undecodable_) {
        clip_ = output.clipFromMemory(classref_->bytes);
        undecodable_ = !clip_;
    }
    if (!clip_) {
        return nullptr;
    }
    return clip_->play(startMs, volume);
}

std::shared_ptr<platform::AudioChannel> SoundObject::playFile(double startMs, double volume,
                                                              FileSoundLoader& loader) {
    startLoading(loader);
    // Arrived without a clip means that the load brought nothing playable.
    if (load_->arrived) {
        return load_->clip ? std::shared_ptr<platform::AudioChannel>(load_->clip->play(startMs, volume))
                           : nullptr;
    }
    auto channel = std::make_shared<LoadingChannel>(startMs, volume);
    // The waiting list holds weak references; those whose channel nobody keeps any more are
    // cleared before a new one joins.
    std::erase_if(load_->waiting, [](const auto& waiting) { return waiting.expired(); });
    load_->waiting.push_back(channel);
    return channel;
}

void SoundObject::stop() {
    // The list is moved out first, so that a forget() reached from channel->stop() edits the
    // member and not the vector being looped over.
    auto started = std::move(channels_);
    channels_.clear();
    for (auto& channel : started) {
        if (channel->playing()) {
            channel->stop();
        }
    }
}

void SoundObject::forget(const platform::AudioChannel* channel) {
    std::erase_if(channels_, [channel](const auto& started) { return started.get() == channel; });
}

}  // namespace kovl
