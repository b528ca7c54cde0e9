#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioLoadSettings.h"

namespace platform {
class AudioClip;
}

namespace kovl {

class LoadingChannel;

// One file being loaded by the FileSoundLoader. `finished`, `result` and `error` are shared with the loading
// thread under the loader's lock; the path and settings are fixed before the load is queued; the
// rest belongs to the main thread.
struct FileLoad {
    std::string path;
    std::string soundName;
    std::optional<platform::AudioLoadSettings> settings;
    bool finished = false;
    std::unique_ptr<platform::AudioClip> result;
    std::string error;  // the platform's reason when there is no result

    // Set on the main thread once the load has been delivered; `clip` is null when it failed.
    bool arrived = false;
    std::unique_ptr<platform::AudioClip> clip;
    // Channels played before the file arrived; they start when it does.
    std::vector<std::weak_ptr<LoadingChannel>> waiting;
};

}  // namespace kovl
