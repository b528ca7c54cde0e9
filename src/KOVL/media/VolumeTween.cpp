#include "src/KOVL/media/VolumeTween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/AudioChannel.h"
#include "src/KOVL/timer/XTimer.h"

namespace kovl {
namespace {

std::uint32_t wholeMilliseconds(double seconds) {
    const double ms = seconds * 1000.0;
    // Written as a negation so that NaN gives 0 as well, along with zero and negative times.
    if (!(ms > 0.0)) {
        return 0;
    }
    // The cap comes before the cast, because converting a double that is too large for the type is
    // undefined.
    return static_cast<std::uint32_t>(
        std::min(ms, static_cast<double>(std::numeric_limits<std::uint32_t>::max())));
}

}  // namespace

VolumeTween::VolumeTween(platform::ClockTimerScheduler& scheduler) : scheduler_(scheduler) {}

VolumeTween::~VolumeTween() = default;

void VolumeTween::to(const std::shared_ptr<platform::AudioChannel>& channel, double durationSeconds,
                     double volume) {
    if (!channel) {
        return;
    }
    auto fade = std::make_shared<Fade>();
    VolumeProperty& property = fade->property;
    property.channel = channel;
    property.transform = channel->volume();
    property.initial = channel->volume();
    property.finalvolume = volume;
    property.delay = std::max<std::uint32_t>(DELAY, 1);
    property.duration = wholeMilliseconds(durationSeconds);
    property.steps = property.duration / property.delay;
    fades_[channel.get()] = fade;
    // Shorter than one step: the volume is reached at once, and no timer runs.
    if (property.steps == 0) {
        channel->setVolume(std::clamp(volume, 0.0, 1.0));
        return;
    }
    XTimer& timer = takeTimer(property.delay, property.steps);
    fade->timer = &timer;
    timer.addTickListener(fade.get(), [this, fade] { step(*fade); });
    timer.start();
}

XTimer& VolumeTween::takeTimer(std::uint32_t delay, std::uint32_t steps) {
    if (timerpool_.empty()) {
        timers_.push_back(std::make_unique<XTimer>(scheduler_, delay, steps));
        return *timers_.back();
    }
    XTimer& timer = *timerpool_.front();
    timerpool_.pop_front();
    timer.removeListeners();
    timer.reset();
    timer.setDelayMs(delay);
    timer.setRepeatCount(steps);
    return timer;
}

void VolumeTween::step(Fade& fade) {
    VolumeProperty& property = fade.property;
    const double stepSize = (property.finalvolume - property.initial) / property.steps;
    property.currentStep = fade.timer->currentCount();
    // Clamped at each step. From 0.5 to a target of 1.5 in 4 steps of 0.25, the volume goes 0.75,
    // 1, 1, 1.
    property.transform = std::clamp(property.transform + stepSize, 0.0, 1.0);
    property.channel->setVolume(property.transform);
    if (property.finished()) {
        releaseTimer(fade);
    }
}

void VolumeTween::releaseTimer(Fade& fade) {
    // A fade without a timer was released before or never needed one; returning here keeps a timer
    // from entering the pool twice.
    if (fade.timer == nullptr) {
        return;
    }
    fade.timer->stop();
    fade.timer->removeListeners();
    timerpool_.push_back(fade.timer);
    fade.timer = nullptr;
}

bool VolumeTween::isFading(const platform::AudioChannel* channel) const {
    return fades_.contains(channel);
}

std::optional<VolumeProperty> VolumeTween::getProperty(const platform::AudioChannel* channel,
                                                       bool stoptimer) {
    auto found = fades_.find(channel);
    if (found == fades_.end()) {
        return std::nullopt;
    }
    // This copy keeps the fade alive for the return value after its map entry is erased.
    std::shared_ptr<Fade> fade = found->second;
    if (stoptimer) {
        releaseTimer(*fade);
        fades_.erase(found);
    }
    return fade->property;
}

}  // namespace kovl
