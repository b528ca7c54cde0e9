/*
 * Offers the sound system as static calls over two owned objects: attachment_, with what
 * attachOutput was given and the file loader, and manager_, the core that does the work. Most
 * calls go through instance(), which builds the core on first use and again after GC or a new
 * attachOutput. The core is built on the attachment's parts, so it is released before the
 * attachment wherever both go, and a core exists only while an attachment does.
 */
#include "src/KOVL/media/SoundManager.h"

#include <stdexcept>

#include "src/KOVL/media/FileSoundLoader.h"
#include "src/KOVL/media/SoundManagerCore.h"

namespace kovl {

// What attachOutput gave, kept across GC.
struct SoundManager::Attachment {
    // The loader is given a static function rather than a particular core, since it stays in place
    // while cores are dropped and rebuilt.
    Attachment(platform::AudioOutput& output, platform::ClockTimerScheduler& clockTimers,
               std::function<double()> random,
               std::function<const EmbeddedSound*(const std::string&)> embeddedSounds)
        : output(output),
          clockTimers(clockTimers),
          random(std::move(random)),
          loader(output, clockTimers, &SoundManager::reportLoadFailure),
          embeddedSounds(std::move(embeddedSounds)) {}

    // The output and the timers are borrowed: they must outlive the attachment, whose worker
    // thread may be using the output until the loader is destroyed.
    platform::AudioOutput& output;
    platform::ClockTimerScheduler& clockTimers;
    std::function<double()> random;
    // Its destructor joins the worker, so releasing the attachment can wait for a file read in
    // progress.
    FileSoundLoader loader;
    std::function<const EmbeddedSound*(const std::string&)> embeddedSounds;
};

// Statics are destroyed in reverse order of definition, so at exit the core goes before the
// attachment it was built on.
std::unique_ptr<SoundManager::Attachment> SoundManager::attachment_;
std::unique_ptr<SoundManagerCore> SoundManager::manager_;

void SoundManager::attachOutput(platform::AudioOutput& output, platform::ClockTimerScheduler& clockTimers,
                                std::function<double()> uniformRandom) {
    manager_.reset();
    // Taken before the reset destroys it. The finder is set separately from the output, so it
    // carries over to the new attachment.
    auto embeddedSounds = attachment_ ? std::move(attachment_->embeddedSounds) : nullptr;
    // Released before the new one is built, so the old loader's thread has ended before another
    // starts; assigning directly would overlap the two.
    attachment_.reset();
    attachment_ = std::make_unique<Attachment>(output, clockTimers, std::move(uniformRandom),
                                               std::move(embeddedSounds));
}

// Unlike GC, this also drops the attachment with its embedded-sound finder and resets DEBUGMODE
// and the tween delay. Calls that need a core throw until attachOutput runs again.
void SoundManager::detachOutput() {
    manager_.reset();
    attachment_.reset();
    DEBUGMODE = false;
    SOUNDXML.reset();
    SOUNDCONTEXT.reset();
    BASEPATH.clear();
    VolumeTween::DELAY = VolumeTween::kDefaultDelay;
}

// The finder is stored in the attachment, hence the required order. An empty function removes it,
// and findEmbeddedSound then returns null.
void SoundManager::setEmbeddedSounds(std::function<const EmbeddedSound*(const std::string&)> finder) {
    if (!attachment_) {
        throw std::logic_error("SoundManager::setEmbeddedSounds before attachOutput");
    }
    attachment_->embeddedSounds = std::move(finder);
}

// Unlike instance(), this neither throws without an attachment nor builds a core.
const EmbeddedSound* SoundManager::findEmbeddedSound(const std::string& name) {
    if (!attachment_ || !attachment_->embeddedSounds) {
        return nullptr;
    }
    return attachment_->embeddedSounds(name);
}

// Even a query such as isPaused builds the core when there is none. The attachment is checked only
// then, because an existing core implies one.
SoundManagerCore& SoundManager::instance() {
    if (!manager_) {
        if (!attachment_) {
            throw std::logic_error("SoundManager used before attachOutput");
        }
        // The random function is passed without being moved, so the attachment can supply the next
        // core too.
        manager_ = std::make_unique<SoundManagerCore>(SoundManagerCore::Key(), attachment_->output,
                                                      attachment_->clockTimers, attachment_->random,
                                                      attachment_->loader);
    }
    return *manager_;
}

// Reached from the loader's deliverFinished on the main thread. It does not build a core just to
// report, so a file that fails after GC goes unreported. If throwError throws, the loader still
// lets the waiting channels go before passing the exception on.
void SoundManager::reportLoadFailure(const std::string& soundName, const std::string& error) {
    if (manager_) {
        manager_->throwError("SoundManager Loading Error. Unable to load: " + error, soundName);
    }
}

void SoundManager::GC() {
    // Going through instance() here would build a core only to destroy it. The attachment stays,
    // so the next call can start a new core without attachOutput.
    if (manager_) {
        manager_->purge();
        manager_.reset();
    }
    SOUNDXML.reset();
    SOUNDCONTEXT.reset();
    BASEPATH.clear();
}

std::shared_ptr<SoundGroup> SoundManager::addClass(const std::optional<std::string>& name,
                                                   const EmbeddedSound* classref, double volume, bool loop,
                                                   bool overlap, bool overwrite) {
    return instance().addClass(name, classref, volume, loop, overlap, overwrite);
}

std::shared_ptr<SoundGroup> SoundManager::addSound(
    const std::optional<std::string>& name, const std::optional<std::string>& url, double volume, bool loop,
    bool overlap, bool overwrite, bool autoloading,
    const std::optional<platform::AudioLoadSettings>& loadcontext) {
    return instance().addSound(name, url, volume, loop, overlap, overwrite, autoloading, loadcontext);
}

std::shared_ptr<platform::AudioChannel> SoundManager::play(const std::string& name,
                                                           std::optional<double> volume) {
    return instance().playAt(name, 0.0, volume);
}

std::shared_ptr<platform::AudioChannel> SoundManager::playAt(const std::string& name, double position,
                                                             std::optional<double> volume) {
    return instance().playAt(name, position, volume);
}

void SoundManager::stop(const std::string& name) {
    instance().stop(name);
}
void SoundManager::stopAll() {
    instance().stopAll();
}
void SoundManager::purge() {
    instance().purge();
}
void SoundManager::muteAll() {
    instance().muteAll();
}
void SoundManager::unmuteAll() {
    instance().unmuteAll();
}
void SoundManager::mute(const std::string& name) {
    instance().mute(name);
}
void SoundManager::unmute(const std::string& name) {
    instance().unmute(name);
}
bool SoundManager::isMuted(const std::string& name) {
    return instance().isMuted(name);
}
void SoundManager::pause(const std::string& name) {
    instance().pause(name);
}
void SoundManager::pauseAll() {
    instance().pauseAll();
}
void SoundManager::resume(const std::string& name) {
    instance().resume(name);
}
void SoundManager::resumeAll() {
    instance().resumeAll();
}
bool SoundManager::isPaused(const std::string& name) {
    return instance().isPaused(name);
}

void SoundManager::fade(const std::string& name, double durationSeconds, double finalVolume) {
    instance().fade(name, durationSeconds, finalVolume);
}

// SoundGroup::distance also comes through here, with the group's name and its scaled volume.
void SoundManager::setVolume(const std::string& name, double volume) {
    instance().setVolume(name, volume);
}

void SoundManager::setCategoryVolume(const std::string& categoryName, double volume) {
    instance().setCategoryVolume(categoryName, volume);
}

double SoundManager::masterVolume() {
    return instance().masterVolume();
}
void SoundManager::masterVolume(double volume) {
    instance().masterVolume(volume);
}

std::shared_ptr<SoundGroup> SoundManager::getSoundGroup(const std::string& name) {
    return instance().getSoundGroup(name);
}

std::shared_ptr<platform::AudioChannel> SoundManager::getChannel(const std::string& name) {
    return instance().getChannel(name);
}

std::vector<std::shared_ptr<platform::AudioChannel>> SoundManager::getChannels(const std::string& name) {
    return instance().getChannels(name);
}

void SoundManager::addEventListener(const std::string& type, std::shared_ptr<const EventListener> listener,
                                    bool capture, int priority, bool weak) {
    instance().addEventListener(type, std::move(listener), capture, priority, weak);
}

// Each call wraps the function in a new object, and registrations are compared by pointer, so
// adding the same function twice gives two listeners. To have a repeat recognised, pass the same
// shared pointer to the other overload.
void SoundManager::addEventListener(const std::string& type, EventListener listener, bool capture,
                                    int priority, bool weak) {
    addEventListener(type, std::make_shared<const EventListener>(std::move(listener)), capture, priority,
                     weak);
}

// Ask again after GC, attachOutput or detachOutput instead of keeping the reference, since they
// destroy the core it came from.
VolumeTween& SoundManager::volumeTween() {
    return instance().volumeTween();
}

}  // namespace kovl
