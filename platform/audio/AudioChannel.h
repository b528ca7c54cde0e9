#pragma once

#include <functional>

namespace platform {

// One running playback of an AudioClip. Destroying the channel object leaves the playback running
// to its end (the sound outlives its clip too), with no callback.
class AudioChannel {
  public:
    virtual ~AudioChannel() = default;

    // The volume last set, unclamped (1 is full volume; the output decides what it does above 1).
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    // Where the playback is, in milliseconds from the start of the clip.
    virtual double positionMs() const = 0;
    // Ends the playback at once; the end callback is never run after a stop.
    virtual void stop() = 0;
    // True until the playback reaches its end or is stopped.
    virtual bool playing() const = 0;
    // Run once on the main thread, between frames, when the playback reaches its end. Replaces
    // any earlier callback; an empty function removes it.
    virtual void setEndCallback(std::function<void()> callback) = 0;
};

}  // namespace platform
