#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioLoadSettings.h"
#include "src/KOVL/events/SoundManagerEvent.h"

namespace platform {
class AudioChannel;
class AudioOutput;
class ClockTimerScheduler;
}  // namespace platform

namespace kovl {

class FileSoundLoader;
class SoundGroup;
class SoundManagerCore;
class VolumeTween;
struct EmbeddedSound;

// The sound library's entry: every sound of the game is registered, played, stopped, muted, paused
// and faded by name through these static operations. They forward to one manager object made by
// the first of them; attachOutput must have been called before.
class SoundManager {
  public:
    // Reports are raised as SoundManagerError while set, else sent to the listeners as events.
    static inline bool DEBUGMODE = false;
    // The XML sound list read when an unregistered name is played; none by default.
    static inline std::optional<std::string> SOUNDXML;
    // The prefix of every file path taken from the sound list.
    static inline std::string BASEPATH;
    // The load settings of the file sounds registered without settings of their own; none by default.
    static inline std::optional<platform::AudioLoadSettings> SOUNDCONTEXT;

    // Gives the library the sound output, the clock timers and the run's uniform random source in
    // [0, 1). They must outlive the library's use (until detachOutput). An earlier manager is dropped.
    static void attachOutput(platform::AudioOutput& output, platform::ClockTimerScheduler& clockTimers,
                             std::function<double()> uniformRandom);
    // Drops the manager without a report, stops what it plays, forgets the output and sets every
    // library setting back to its default: the state before attachOutput.
    static void detachOutput();
    // How the sound list's PATH texts find embedded sounds; by default none is found.
    static void setEmbeddedSounds(std::function<const EmbeddedSound*(const std::string&)> finder);

    static std::shared_ptr<SoundGroup> addClass(const std::optional<std::string>& name,
                                                const EmbeddedSound* classref, double volume = 1.0,
                                                bool loop = false, bool overlap = true,
                                                bool overwrite = false);
    static std::shared_ptr<SoundGroup> addSound(
        const std::optional<std::string>& name, const std::optional<std::string>& url, double volume = 1.0,
        bool loop = false, bool overlap = true, bool overwrite = false, bool autoloading = false,
        const std::optional<platform::AudioLoadSettings>& loadcontext = std::nullopt);

    static std::shared_ptr<platform::AudioChannel> play(const std::string& name,
                                                        std::optional<double> volume = std::nullopt);
    static std::shared_ptr<platform::AudioChannel> playAt(const std::string& name, double position = 0.0,
                                                          std::optional<double> volume = std::nullopt);
    static void stop(const std::string& name);
    static void stopAll();
    static void purge();
    // Stops everything and drops the manager with its category and listeners; clears SOUNDXML,
    // SOUNDCONTEXT and BASEPATH. The next call makes a fresh manager.
    static void GC();

    static void muteAll();
    static void unmuteAll();
    static void mute(const std::string& name);
    static void unmute(const std::string& name);
    // Without a name (or with the empty text): whether every tracked playback is muted.
    static bool isMuted(const std::string& name = "");

    static void pause(const std::string& name);
    static void pauseAll();
    static void resume(const std::string& name);
    static void resumeAll();
    static bool isPaused(const std::string& name = "");
    static void fade(const std::string& name, double durationSeconds = 1.0, double finalVolume = 1.0);

    static void setVolume(const std::string& name, double volume);
    static void setCategoryVolume(const std::string& categoryName, double volume);
    static double masterVolume();
    static void masterVolume(double volume);

    static std::shared_ptr<SoundGroup> getSoundGroup(const std::string& name);
    static std::shared_ptr<platform::AudioChannel> getChannel(const std::string& name);
    static std::vector<std::shared_ptr<platform::AudioChannel>> getChannels(const std::string& name);
    // Listeners of the manager's events (see SoundManagerListeners for how they hear them). The
    // manager keeps a listener alive unless it is registered weakly; a plain function has no other
    // owner, so registered weakly it is let go at once.
    using EventListener = std::function<void(const SoundManagerEvent&)>;
    static void addEventListener(const std::string& type, std::shared_ptr<const EventListener> listener,
                                 bool capture = false, int priority = 0, bool weak = false);
    static void addEventListener(const std::string& type, EventListener listener, bool capture = false,
                                 int priority = 0, bool weak = false);

    static VolumeTween& volumeTween();
    static const EmbeddedSound* findEmbeddedSound(const std::string& name);

  private:
    struct Attachment;
    static SoundManagerCore& instance();
    static void reportLoadFailure(const std::string& soundName, const std::string& error);
    static std::unique_ptr<Attachment> attachment_;
    static std::unique_ptr<SoundManagerCore> manager_;
};

}  // namespace kovl
