/*
 * Turns a sound's name into audio channels and keeps a record for each until it ends, is stopped
 * or is restarted. A play request picks a variant from the name's group, registering it from the
 * sound list first if need be; setChannel then starts the channel, adds its record and hooks its
 * end. When a channel ends, channelEnded drops the record and, for a looping group, starts the
 * variant again, carrying over an unfinished fade. Pausing stops the channel but keeps the record,
 * so resuming opens a new channel at the saved position. Mute, pause and fade calls work by
 * walking these records.
 */
#include "src/KOVL/media/SoundManagerCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioOutput.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/FileSoundLoader.h"
#include "src/KOVL/media/SoundCategory.h"
#include "src/KOVL/media/SoundGroup.h"
#include "src/KOVL/media/SoundList.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/KOVL/media/SoundManagerError.h"
#include "src/KOVL/media/SoundObject.h"
#include "src/KOVL/utils/Tracer.h"

namespace kovl {
namespace {

// Cuts a number to the unsigned range used in events: 3.9 gives 3, -2 gives 0 and 5e9 gives
// 4294967295. The cap comes before the cast because casting an out-of-range double is undefined.
std::uint32_t wholeUnsigned(double value) {
    // Written as a negated comparison so that NaN, which compares false with everything, also
    // gives 0.
    if (!(value > 0.0)) {
        return 0;
    }
    return static_cast<std::uint32_t>(
        std::min(value, static_cast<double>(std::numeric_limits<std::uint32_t>::max())));
}

}  // namespace

SoundManagerCore::SoundManagerCore(Key, platform::AudioOutput& output,
                                   platform::ClockTimerScheduler& scheduler, std::function<double()> random,
                                   FileSoundLoader& loader)
    : output_(output),
      random_(std::move(random)),
      loader_(loader),
      category_(std::make_shared<SoundCategory>("")),
      tween_(scheduler) {}

// Nothing the manager started may call back into it once it is gone.
SoundManagerCore::~SoundManagerCore() {
    for (Tracked& tracked : channels_) {
        // The callback goes first, so that stopping the channel cannot lead back into channelEnded
        // while this loop runs over channels_.
        tracked.channel->setEndCallback(nullptr);
        tracked.channel->stop();
    }
}

// Registration

SoundGroup* SoundManagerCore::find(const std::string& name) const {
    auto found = soundgroups_.find(name);
    return found == soundgroups_.end() ? nullptr : found->second.get();
}

// Returns the name's group, making it on first use. For a name that already has a group, the
// arguments are ignored here: the first registration decides the group's volume, loop, overlap and
// overwrite.
SoundGroup& SoundManagerCore::findOrRegister(const std::string& name, double volume, bool loop, bool overlap,
                                             bool overwrite) {
    // The lookup inserts an empty slot for a new name, and the test below tells that slot from an
    // existing group.
    auto& group = soundgroups_[name];
    if (!group) {
        group = std::make_shared<SoundGroup>(name, volume, loop, overlap, overwrite, category_);
    }
    return *group;
}

// Adds an embedded sound as one more variant of the name's group. Each rejected input goes through
// throwError, which throws while DEBUGMODE is set, so the null returns are reached only when it is
// off.
std::shared_ptr<SoundGroup> SoundManagerCore::addClass(const std::optional<std::string>& name,
                                                       const EmbeddedSound* classref, double volume,
                                                       bool loop, bool overlap, bool overwrite) {
    if (!name || name->empty()) {
        throwError(" name is empty or null. This sound cannot be registered. name: " + name.value_or("null"),
                   name.value_or(""));
        return nullptr;
    }
    if (classref == nullptr) {
        throwError("Class is null. This sound cannot be registered. Class: null", *name);
        return nullptr;
    }
    SoundGroup& group = findOrRegister(*name, volume, loop, overlap, overwrite);
    if (group.hasClass(*classref)) {
        throwError("This class is already registered with this SoundGroup instance: " + classref->name,
                   *name);
        return nullptr;
    }
    group.addSound(std::make_unique<SoundObject>(group, *classref, volume));
    return soundgroups_.at(*name);
}

// Works like addClass for a file sound, with the url as the key for duplicates. The same url may
// still be registered under another name, because the check looks only inside one group.
std::shared_ptr<SoundGroup> SoundManagerCore::addSound(
    const std::optional<std::string>& name, const std::optional<std::string>& url, double volume, bool loop,
    bool overlap, bool overwrite, bool autoloading,
    const std::optional<platform::AudioLoadSettings>& loadcontext) {
    if (!name || name->empty()) {
        throwError(" name is empty or null. This sound cannot be registered. name: " + name.value_or("null"),
                   name.value_or(""));
        return nullptr;
    }
    if (!url || url->empty()) {
        throwError(" url is empty or null. This sound cannot be registered. url: " + url.value_or("null"),
                   *name);
        return nullptr;
    }
    SoundGroup& group = findOrRegister(*name, volume, loop, overlap, overwrite);
    if (group.hasUrl(*url)) {
        throwError("This url is already registered with this SoundGroup instance: " + *url, *name);
        return nullptr;
    }
    // Settings given by the caller win over SOUNDCONTEXT, which is read now, at registration.
    // Loading starts only after the group has taken the variant, through the reference addSound
    // gives back.
    SoundObject& sound = group.addSound(std::make_unique<SoundObject>(
        group, *url, volume, autoloading, loadcontext ? loadcontext : SoundManager::SOUNDCONTEXT));
    if (autoloading) {
        sound.startLoading(loader_);
    }
    return soundgroups_.at(*name);
}

// Playing

void SoundManagerCore::ensureCategory(SoundGroup& group) const {
    if (!group.category) {
        group.category = category_;
    }
}

std::shared_ptr<platform::AudioChannel> SoundManagerCore::playAt(const std::string& name, double position,
                                                                 std::optional<double> volume) {
    SoundGroup* group = find(name);
    if (group == nullptr) {
        return playUnregistered(name, position, volume);
    }
    return playGroup(*group, position, volume);
}

// Picks a variant with a fresh random number and works out its volume. A given volume is also
// stored on the variant, where later master and category changes read it; without one the group's
// volume is used and the variant's stays as it was.
std::shared_ptr<platform::AudioChannel> SoundManagerCore::playGroup(SoundGroup& group, double position,
                                                                    std::optional<double> volume) {
    SoundObject& sound = group.getSound(random_());
    ensureCategory(group);
    double channelVolume = group.getVolume(group.volume);
    if (volume) {
        channelVolume = group.getVolume(*volume);
        sound.volume = *volume;
    }
    // Negative positions and NaN both start from the beginning.
    if (!(position >= 0.0)) {
        position = 0.0;
    }
    return setChannel(sound, position, channelVolume, group);
}

// Starts a channel for the variant and tracks it. A null result means either that the group
// refused a second playback, which is not reported, or that the channel could not be started,
// which is.
std::shared_ptr<platform::AudioChannel> SoundManagerCore::setChannel(SoundObject& sound, double position,
                                                                     double volume, SoundGroup& group) {
    // While the group is marked as playing, overwrite decides first: it stops the group's
    // playbacks and goes on, whatever overlap says. Without it, overlap lets the new playback run
    // beside the old ones, and with neither flag the call is refused.
    if (group.playingMark_) {
        if (!group.overlap && !group.overwrite) {
            return nullptr;
        }
        if (group.overwrite) {
            stop(group.groupname());
        }
    }
    // A muted or paused variant starts silent, so not even the first moment of it is heard.
    const bool silent = sound.isMuted || sound.isPaused;
    auto channel = sound.play(position, silent ? 0.0 : volume, output_, loader_);
    if (!channel) {
        throwError("Unable to play this sound: " + group.groupname(), group.groupname());
        return nullptr;
    }
    // A paused variant still gets a channel and a record, stopped at once, so that a later resume
    // finds them and starts from this position.
    if (sound.isPaused) {
        channel->stop();
    }
    channel->setVolume(sound.isMuted ? 0.0 : volume);
    group.playingMark_ = true;
    // The record keeps the full volume even when the channel is silent, since unmuting reads it
    // back from here. Appending with a rising serial keeps channels_ sorted, which the binary
    // searches by serial depend on.
    channels_.push_back({nextSerial_++, channel, {&sound, position, volume, sound.isPaused, sound.isMuted}});
    // A paused playback gets no end callback, because its stopped channel must not be taken for
    // one that has finished.
    if (!sound.isPaused) {
        listenForEnd(channel);
    }
    if (SoundManager::DEBUGMODE) {
        Tracer::show("SoundManager playing: " + group.groupname());
    }
    return channel;
}

void SoundManagerCore::listenForEnd(const std::shared_ptr<platform::AudioChannel>& channel) {
    // The callback holds a plain pointer, since a shared one would make the channel own itself
    // through its own callback.
    channel->setEndCallback([this, ended = channel.get()] { channelEnded(ended); });
}

// Handles the natural end of a playback. A channel that is no longer tracked is ignored.
void SoundManagerCore::channelEnded(const platform::AudioChannel* channel) {
    Tracked* tracked = findTracked(channel);
    if (tracked == nullptr) {
        return;
    }
    // What is needed later is taken out before the erase below destroys the record. The extra
    // shared pointer keeps the channel alive meanwhile, as its own callback is still running and
    // its address is still needed for the fade lookup.
    SoundObject& sound = *tracked->record.sound;
    const double volume = tracked->record.volume;
    auto keepAlive = tracked->channel;
    // The mark must be cleared before the loop restarts, or setChannel would refuse the new round
    // or, with overwrite, stop the group's other playbacks.
    sound.group().playingMark_ = false;
    sound.forget(channel);
    std::erase_if(channels_, [channel](const Tracked& entry) { return entry.channel.get() == channel; });
    const auto fade = tween_.getProperty(channel);
    if (sound.group().loop) {
        continueLoop(sound, volume, fade);
    }
}

// Starts the next round of a looping sound. Without a fade it repeats at the same volume; a
// finished fade ends the loop; an unfinished one goes on in the new channel from the volume it had
// reached.
void SoundManagerCore::continueLoop(SoundObject& sound, double volume,
                                    const std::optional<VolumeProperty>& fade) {
    if (!fade) {
        setChannel(sound, 0.0, volume, sound.group());
        return;
    }
    if (fade->finished()) {
        return;
    }
    // The steps left are turned back into seconds, the unit the tween takes. With a duration of
    // 1000, a delay of 10 and currentStep at 40, that is (100 - 40) * 10 * 0.001 = 0.6.
    const double remaining =
        (static_cast<double>(fade->duration) / fade->delay - fade->currentStep) * fade->delay * 0.001;
    if (auto channel = setChannel(sound, 0.0, fade->transform, sound.group())) {
        tween_.to(channel, remaining, fade->finalvolume);
    }
}

// Unregistered names and the sound list

std::shared_ptr<platform::AudioChannel> SoundManagerCore::playUnregistered(const std::string& name,
                                                                           double position,
                                                                           std::optional<double> volume) {
    SoundManagerEvent event;
    event.error = "The sound " + name + " is not registered with this SoundManager.";
    event.soundname = name;
    event.position = wholeUnsigned(position);
    // An absent or zero volume is reported as 1. This affects only the event; the playback below
    // gets the volume as it was given.
    event.volume = (!volume || *volume == 0.0) ? 1 : wholeUnsigned(*volume);
    listeners_.dispatch(event);
    if (!SoundManager::SOUNDXML) {
        throwError("Could not find " + name + ". Playing aborted.", name);
        return nullptr;
    }
    return playFromList(name, position, volume);
}

std::shared_ptr<platform::AudioChannel> SoundManagerCore::playFromList(const std::string& name,
                                                                       double position,
                                                                       std::optional<double> volume) {
    const std::string notFound = "Could not find " + name + " in SOUNDXML. Playing aborted.";
    // A list that cannot be read and a list without the name end in the same report: the first
    // arrives here as an exception, the second as a group that is still missing afterwards.
    try {
        registerEntriesOf(name);
    } catch (const std::exception&) {
        throwError(notFound, name);
        return nullptr;
    }
    SoundGroup* group = find(name);
    if (group == nullptr) {
        throwError(notFound, name);
        return nullptr;
    }
    return playGroup(*group, position, volume);
}

void SoundManagerCore::registerEntriesOf(const std::string& name) {
    // Several entries with one name become variants of one group, and the first of them sets the
    // group's flags. A path that matches an embedded sound is used as it stands; otherwise
    // BASEPATH is put before it.
    for (const SoundList::Entry& entry : SoundList::entriesNamed(*SoundManager::SOUNDXML, name)) {
        if (const EmbeddedSound* embedded = SoundManager::findEmbeddedSound(entry.path)) {
            addClass(name, embedded, entry.volume, entry.loop, entry.overlap, entry.overwrite);
        } else {
            addSound(name, SoundManager::BASEPATH + entry.path, entry.volume, entry.loop, entry.overlap,
                     entry.overwrite, entry.autoloading, SoundManager::SOUNDCONTEXT);
        }
    }
}

// Stopping

void SoundManagerCore::stop(const std::string& name) {
    SoundGroup* group = find(name);
    if (group == nullptr) {
        return;
    }
    group->stop();
    // The predicate releases each playback as it selects it for removal. This relies on release
    // clearing the end callback before stopping, since a nested channelEnded would change
    // channels_ in the middle of the erase.
    std::erase_if(channels_, [&](Tracked& tracked) {
        if (&groupOf(tracked) != group) {
            return false;
        }
        release(tracked);
        return true;
    });
    group->playingMark_ = false;
}

void SoundManagerCore::stopAll() {
    output_.stopAll();
    // The records are moved to a local list first, so channels_ is already empty if anything
    // called in the loop looks at it. The clear gives the moved-from vector a known state.
    auto stopped = std::move(channels_);
    channels_.clear();
    for (Tracked& tracked : stopped) {
        SoundObject& sound = *tracked.record.sound;
        tracked.channel->stop();
        sound.group().stop();
        // The flags live on the variant and outlast its playbacks, so without this reset its next
        // playback would start paused or muted.
        sound.isPaused = false;
        sound.isMuted = false;
        release(tracked);
        sound.group().playingMark_ = false;
    }
}

void SoundManagerCore::purge() {
    // Playbacks must go before the groups, because their records hold plain pointers to the
    // groups' variants.
    stopAll();
    for (auto& [name, group] : soundgroups_) {
        group->GC();
    }
    soundgroups_.clear();
}

// Detaches a playback from its callback, variant and tween but leaves its record in channels_;
// removing that is up to the caller.
void SoundManagerCore::release(Tracked& tracked) {
    tracked.channel->setEndCallback(nullptr);
    tracked.channel->stop();
    tracked.record.sound->forget(tracked.channel.get());
    tween_.getProperty(tracked.channel.get());
}

void SoundManagerCore::dropTracked(std::uint64_t serial) {
    if (Tracked* tracked = findTracked(serial)) {
        release(*tracked);
        // The pointer's distance from the start of the vector is the record's index, which gives
        // the iterator to erase.
        channels_.erase(channels_.begin() + (tracked - channels_.data()));
    }
}

SoundManagerCore::Tracked* SoundManagerCore::findTracked(const platform::AudioChannel* channel) {
    auto found = std::find_if(channels_.begin(), channels_.end(),
                              [channel](const Tracked& tracked) { return tracked.channel.get() == channel; });
    return found == channels_.end() ? nullptr : &*found;
}

// Binary search by serial, valid because records are appended with rising serials and erasing
// keeps their order.
SoundManagerCore::Tracked* SoundManagerCore::findTracked(std::uint64_t serial) {
    auto found = std::lower_bound(
        channels_.begin(), channels_.end(), serial,
        [](const Tracked& tracked, std::uint64_t wanted) { return tracked.serial < wanted; });
    return found != channels_.end() && found->serial == serial ? &*found : nullptr;
}

SoundGroup& SoundManagerCore::groupOf(const Tracked& tracked) {
    return tracked.record.sound->group();
}

template <typename Visit>
void SoundManagerCore::walkChannels(Visit visit) {
    // The position is kept as a serial, not an iterator, since a visit may change the vector. With
    // serials 1, 2 and 3 the limit is 4: if visiting 1 drops it and starts 4, the walk goes on
    // with 2 and 3 and ends at 4.
    const std::uint64_t limit = nextSerial_;
    std::uint64_t last = 0;
    for (;;) {
        auto next = std::upper_bound(
            channels_.begin(), channels_.end(), last,
            [](std::uint64_t visited, const Tracked& tracked) { return visited < tracked.serial; });
        if (next == channels_.end() || next->serial >= limit) {
            return;
        }
        last = next->serial;
        visit(last);
    }
}

// Muting

void SoundManagerCore::muteAll() {
    for (Tracked& tracked : channels_) {
        tracked.record.sound->isMuted = true;
        tracked.record.isMuted = true;
        tracked.channel->setVolume(0.0);
    }
}

void SoundManagerCore::unmuteAll() {
    for (Tracked& tracked : channels_) {
        if (tracked.record.sound->isMuted) {
            tracked.record.sound->isMuted = false;
            tracked.record.isMuted = false;
            tracked.channel->setVolume(tracked.record.volume);
        }
    }
}

void SoundManagerCore::mute(const std::string& name) {
    // An unknown name gives null, which equals no group's address, so the loop then changes
    // nothing. The other calls that compare groups this way rely on the same rule.
    SoundGroup* group = find(name);
    for (Tracked& tracked : channels_) {
        if (&groupOf(tracked) == group) {
            tracked.record.sound->isMuted = true;
            tracked.record.isMuted = true;
            tracked.channel->setVolume(0.0);
        }
    }
}

void SoundManagerCore::unmute(const std::string& name) {
    SoundGroup* group = find(name);
    for (Tracked& tracked : channels_) {
        if (&groupOf(tracked) == group && tracked.record.sound->isMuted) {
            tracked.record.sound->isMuted = false;
            tracked.record.isMuted = false;
            tracked.channel->setVolume(tracked.record.volume);
        }
    }
}

// The first tracked playback of the name answers for it. With nothing to look at the answer is
// true, for a name as well as for the empty text.
bool SoundManagerCore::isMuted(const std::string& name) const {
    if (name.empty()) {
        return std::all_of(channels_.begin(), channels_.end(),
                           [](const Tracked& tracked) { return tracked.record.sound->isMuted; });
    }
    const SoundGroup* group = find(name);
    for (const Tracked& tracked : channels_) {
        if (&groupOf(tracked) == group) {
            return tracked.record.sound->isMuted;
        }
    }
    return true;
}

// Pausing

void SoundManagerCore::pauseTracked(Tracked& tracked) {
    // The variant's flag is set even if this record is already paused; the early return then
    // protects the saved position from being overwritten by that of a stopped channel.
    tracked.record.sound->isPaused = true;
    if (tracked.record.isPaused) {
        return;
    }
    // The position is read while the channel still runs, and the callback is cleared before the
    // stop so that channelEnded cannot remove the record that resume needs.
    tracked.record.position = tracked.channel->positionMs();
    tracked.record.isPaused = true;
    tracked.channel->setEndCallback(nullptr);
    tracked.channel->stop();
}

void SoundManagerCore::pause(const std::string& name) {
    SoundGroup* group = find(name);
    for (Tracked& tracked : channels_) {
        if (&groupOf(tracked) == group) {
            pauseTracked(tracked);
        }
    }
}

void SoundManagerCore::pauseAll() {
    for (Tracked& tracked : channels_) {
        pauseTracked(tracked);
    }
}

// The serial must belong to a tracked playback, as the lookup result is used unchecked; both
// callers pass one that walkChannels has just found.
bool SoundManagerCore::resumeTracked(std::uint64_t serial) {
    Tracked* tracked = findTracked(serial);
    SoundObject& sound = *tracked->record.sound;
    // Position and volume are copied because dropTracked destroys the record. The paused flag and
    // the playing mark are cleared before setChannel, which would otherwise stop the new channel
    // at once or refuse it.
    const double position = tracked->record.position;
    const double volume = tracked->record.volume;
    sound.isPaused = false;
    dropTracked(serial);
    sound.group().playingMark_ = false;
    return setChannel(sound, position, volume, sound.group()) != nullptr;
}

void SoundManagerCore::resume(const std::string& name) {
    SoundGroup* group = find(name);
    bool resumed = false;
    bool lastGotChannel = false;
    if (group != nullptr) {
        walkChannels([&](std::uint64_t serial) {
            Tracked* tracked = findTracked(serial);
            if (&groupOf(*tracked) == group && tracked->record.sound->isPaused) {
                resumed = true;
                lastGotChannel = resumeTracked(serial);
            }
        });
    }
    // Falls back to a normal play from the start when nothing was resumed or the last restart gave
    // no channel. An unregistered name therefore goes the way of any unregistered play.
    if (!resumed || !lastGotChannel) {
        playAt(name, 0.0, std::nullopt);
    }
}

void SoundManagerCore::resumeAll() {
    walkChannels([&](std::uint64_t serial) {
        if (findTracked(serial)->record.isPaused) {
            resumeTracked(serial);
        }
    });
}

bool SoundManagerCore::isPaused(const std::string& name) const {
    if (name.empty()) {
        return std::all_of(channels_.begin(), channels_.end(),
                           [](const Tracked& tracked) { return tracked.record.sound->isPaused; });
    }
    const SoundGroup* group = find(name);
    for (const Tracked& tracked : channels_) {
        if (&groupOf(tracked) == group) {
            return tracked.record.isPaused;
        }
    }
    return true;
}

void SoundManagerCore::fade(const std::string& name, double durationSeconds, double finalVolume) {
    const SoundGroup* group = find(name);
    for (const Tracked& tracked : channels_) {
        if (&groupOf(tracked) == group) {
            tween_.to(tracked.channel, durationSeconds, finalVolume);
        }
    }
}

// Volumes

void SoundManagerCore::setVolume(const std::string& name, double volume) {
    SoundGroup* group = find(name);
    if (group == nullptr) {
        return;
    }
    for (Tracked& tracked : channels_) {
        if (&groupOf(tracked) == group) {
            ensureCategory(*group);
            tracked.record.volume = group->getVolume(volume);
            tracked.record.sound->volume = volume;
            tracked.channel->setVolume(tracked.record.volume);
        }
    }
}

// The category is found through the tracked playbacks, so the call changes nothing while none of
// them belongs to it. A variant volume of 0.5 with a category volume of 0.4 gives the channel 0.2.
void SoundManagerCore::setCategoryVolume(const std::string& categoryName, double value) {
    value = std::clamp(value, 0.0, 1.0);
    for (Tracked& tracked : channels_) {
        const auto& category = groupOf(tracked).category;
        if (category && category->name == categoryName) {
            category->volume(value);
            tracked.record.volume = tracked.record.sound->volume * category->volume();
            tracked.channel->setVolume(tracked.record.volume);
        }
    }
}

double SoundManagerCore::masterVolume() const {
    return category_->volume();
}

void SoundManagerCore::masterVolume(double value) {
    // Set before the loop, so the new value holds even when nothing is playing. Groups with a
    // category of their own are left out below.
    category_->volume(std::clamp(value, 0.0, 1.0));
    for (Tracked& tracked : channels_) {
        SoundGroup& group = groupOf(tracked);
        ensureCategory(group);
        if (group.category == category_) {
            tracked.record.volume = tracked.record.sound->volume * category_->volume();
            tracked.channel->setVolume(tracked.record.volume);
        }
    }
}

// Lookups and reports

std::shared_ptr<SoundGroup> SoundManagerCore::getSoundGroup(const std::string& name) const {
    auto found = soundgroups_.find(name);
    return found == soundgroups_.end() ? nullptr : found->second;
}

// Returns the earliest started of the name's tracked playbacks. A resumed one counts as newly
// started, since it gets a new record at the end of the list.
std::shared_ptr<platform::AudioChannel> SoundManagerCore::getChannel(const std::string& name) const {
    const SoundGroup* group = find(name);
    for (const Tracked& tracked : channels_) {
        if (&groupOf(tracked) == group) {
            return tracked.channel;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<platform::AudioChannel>> SoundManagerCore::getChannels(
    const std::string& name) const {
    const SoundGroup* group = find(name);
    std::vector<std::shared_ptr<platform::AudioChannel>> found;
    for (const Tracked& tracked : channels_) {
        if (&groupOf(tracked) == group) {
            found.push_back(tracked.channel);
        }
    }
    return found;
}

void SoundManagerCore::addEventListener(const std::string& type, std::shared_ptr<const Listener> listener,
                                        bool capture, int priority, bool weak) {
    listeners_.add(type, std::move(listener), capture, priority, weak);
}

// Callers must still return after this call, because with DEBUGMODE off it comes back normally
// once the listeners have been told.
void SoundManagerCore::throwError(const std::string& message, const std::string& soundname) {
    if (SoundManager::DEBUGMODE) {
        throw SoundManagerError(message);
    }
    SoundManagerEvent event;
    event.error = message;
    event.soundname = soundname;
    listeners_.dispatch(event);
}

}  // namespace kovl
