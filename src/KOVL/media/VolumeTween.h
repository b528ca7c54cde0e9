#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "src/KOVL/media/VolumeProperty.h"

namespace platform {
class AudioChannel;
class ClockTimerScheduler;
}  // namespace platform

namespace kovl {

class XTimer;

// Volume fades of channels, stepped every DELAY milliseconds of real time by pooled timers. A
// finished fade's timer waits in the pool and the oldest waiting one serves the next fade, so no
// more timers are made than fades ran at once.
class VolumeTween {
  public:
    static constexpr std::uint32_t kDefaultDelay = 25;
    // The step delay in milliseconds, read by every new fade.
    static inline std::uint32_t DELAY = kDefaultDelay;

    explicit VolumeTween(platform::ClockTimerScheduler& scheduler);
    ~VolumeTween();
    VolumeTween(const VolumeTween&) = delete;
    VolumeTween& operator=(const VolumeTween&) = delete;

    // Fades the channel from its volume to `volume` over the duration. An earlier fade of the channel
    // goes on stepping it until its own end, but only the latest is kept for the channel.
    void to(const std::shared_ptr<platform::AudioChannel>& channel, double durationSeconds, double volume);
    // Whether the channel has a fade record, running or finished.
    bool isFading(const platform::AudioChannel* channel) const;
    // The channel's latest fade. With stoptimer its timer stops and the record is removed.
    std::optional<VolumeProperty> getProperty(const platform::AudioChannel* channel, bool stoptimer = true);

    // Every fade timer made so far, and those waiting for their next fade.
    std::size_t timerCount() const { return timers_.size(); }
    std::size_t pooledTimerCount() const { return timerpool_.size(); }

  private:
    struct Fade {
        VolumeProperty property;
        XTimer* timer = nullptr;
    };

    void step(Fade& fade);
    XTimer& takeTimer(std::uint32_t delay, std::uint32_t steps);
    void releaseTimer(Fade& fade);

    platform::ClockTimerScheduler& scheduler_;
    std::vector<std::unique_ptr<XTimer>> timers_;
    std::deque<XTimer*> timerpool_;
    std::unordered_map<const platform::AudioChannel*, std::shared_ptr<Fade>> fades_;
};

}  // namespace kovl
