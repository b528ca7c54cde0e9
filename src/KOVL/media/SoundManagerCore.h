/*
 * Keeps the state behind playing sounds by name: a map from names to groups, a list of playbacks
 * and the listeners that hear reports. A playback's record points to a variant owned by a group,
 * so groups may be dropped only after their playbacks. Public calls look up a group by name and
 * then act on the records that belong to it, while private helpers start, track, release and
 * restart single playbacks. The output, the loader and the tween's scheduler come from outside
 * through the constructor.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioLoadSettings.h"
#include "src/KOVL/events/SoundManagerEvent.h"
#include "src/KOVL/events/SoundManagerListeners.h"
#include "src/KOVL/media/SoundChannelObject.h"
#include "src/KOVL/media/VolumeTween.h"

namespace platform {
class AudioChannel;
class AudioOutput;
class ClockTimerScheduler;
}  // namespace platform

namespace kovl {

class FileSoundLoader;
class SoundCategory;
class SoundGroup;
class SoundObject;
struct EmbeddedSound;

// The one manager object behind SoundManager's static operations: the registry of names, the
// playbacks it tracks and its listeners. Only SoundManager makes it.
class SoundManagerCore {
  public:
    using Listener = SoundManagerListeners::Listener;

    // Only SoundManager can make the key, so the one manager is never made directly.
    class Key {
        friend class SoundManager;
        Key() = default;
    };

    SoundManagerCore(Key key, platform::AudioOutput& output, platform::ClockTimerScheduler& scheduler,
                     std::function<double()> random, FileSoundLoader& loader);
    ~SoundManagerCore();
    // Copying is ruled out because the end callbacks of running channels hold this object's
    // address.
    SoundManagerCore(const SoundManagerCore&) = delete;
    SoundManagerCore& operator=(const SoundManagerCore&) = delete;

    std::shared_ptr<SoundGroup> addClass(const std::optional<std::string>& name,
                                         const EmbeddedSound* classref, double volume, bool loop,
                                         bool overlap, bool overwrite);
    std::shared_ptr<SoundGroup> addSound(const std::optional<std::string>& name,
                                         const std::optional<std::string>& url, double volume, bool loop,
                                         bool overlap, bool overwrite, bool autoloading,
                                         const std::optional<platform::AudioLoadSettings>& loadcontext);
    std::shared_ptr<platform::AudioChannel> playAt(const std::string& name, double position,
                                                   std::optional<double> volume);
    void stop(const std::string& name);
    void stopAll();
    void purge();

    void muteAll();
    void unmuteAll();
    void mute(const std::string& name);
    void unmute(const std::string& name);
    bool isMuted(const std::string& name) const;

    void pause(const std::string& name);
    void pauseAll();
    void resume(const std::string& name);
    void resumeAll();
    bool isPaused(const std::string& name) const;
    void fade(const std::string& name, double durationSeconds, double finalVolume);

    void setVolume(const std::string& name, double volume);
    void setCategoryVolume(const std::string& categoryName, double value);
    double masterVolume() const;
    void masterVolume(double value);

    std::shared_ptr<SoundGroup> getSoundGroup(const std::string& name) const;
    std::shared_ptr<platform::AudioChannel> getChannel(const std::string& name) const;
    std::vector<std::shared_ptr<platform::AudioChannel>> getChannels(const std::string& name) const;
    void addEventListener(const std::string& type, std::shared_ptr<const Listener> listener, bool capture,
                          int priority, bool weak);

    // Raised as a SoundManagerError while DEBUGMODE is set, else sent to the listeners.
    void throwError(const std::string& message, const std::string& soundname);
    VolumeTween& volumeTween() { return tween_; }

  private:
    // One playback, running or paused. Pointers to it are valid only until channels_ changes, so
    // code that starts or drops playbacks holds the serial and looks the record up again.
    struct Tracked {
        std::uint64_t serial;
        std::shared_ptr<platform::AudioChannel> channel;
        SoundChannelObject record;
    };

    // Gives null for an unknown name and, unlike findOrRegister, never adds one.
    SoundGroup* find(const std::string& name) const;
    SoundGroup& findOrRegister(const std::string& name, double volume, bool loop, bool overlap,
                               bool overwrite);
    void ensureCategory(SoundGroup& group) const;
    std::shared_ptr<platform::AudioChannel> playGroup(SoundGroup& group, double position,
                                                      std::optional<double> volume);
    // The volume is the final channel level, already scaled by the caller, and is stored as such
    // in the record.
    std::shared_ptr<platform::AudioChannel> setChannel(SoundObject& sound, double position, double volume,
                                                       SoundGroup& group);
    void listenForEnd(const std::shared_ptr<platform::AudioChannel>& channel);
    void channelEnded(const platform::AudioChannel* channel);
    // The fade is empty when the ended channel had none.
    void continueLoop(SoundObject& sound, double volume, const std::optional<VolumeProperty>& fade);
    std::shared_ptr<platform::AudioChannel> playUnregistered(const std::string& name, double position,
                                                             std::optional<double> volume);
    std::shared_ptr<platform::AudioChannel> playFromList(const std::string& name, double position,
                                                         std::optional<double> volume);
    void registerEntriesOf(const std::string& name);

    void pauseTracked(Tracked& tracked);
    // Drops a record and starts its variant again from where it was paused; false when no channel.
    bool resumeTracked(std::uint64_t serial);
    void release(Tracked& tracked);
    void dropTracked(std::uint64_t serial);
    // Finds by channel for the end callback, which knows only its channel, and by serial for walks
    // that change the list. Both give null once the playback is gone.
    Tracked* findTracked(const platform::AudioChannel* channel);
    Tracked* findTracked(std::uint64_t serial);
    static SoundGroup& groupOf(const Tracked& tracked);

    // Visits the tracked playbacks in start order, only those tracked when the walk began, and stays
    // valid while the visit starts and drops playbacks. The visit gets a record's serial.
    template <typename Visit>
    void walkChannels(Visit visit);

    // Held by reference and used until destruction, so the output must outlive this object; the
    // same goes for the loader below.
    platform::AudioOutput& output_;
    std::function<double()> random_;
    FileSoundLoader& loader_;
    // The master category, with an empty name. It is shared with the groups made here, so a change
    // of its volume is seen by all of them.
    std::shared_ptr<SoundCategory> category_;
    // Declared before channels_, so it is destroyed after it and no record outlives the variant it
    // points to through this map.
    std::unordered_map<std::string, std::shared_ptr<SoundGroup>> soundgroups_;
    // Sorted by serial, which is also start order. Add only at the end and keep the order when
    // erasing.
    std::vector<Tracked> channels_;
    // Starts at 1 because walkChannels uses 0 for "nothing visited yet". Serials are not reused,
    // so an old one cannot match a newer playback.
    std::uint64_t nextSerial_ = 1;
    SoundManagerListeners listeners_;
    VolumeTween tween_;
};

}  // namespace kovl
