/*
 * Sets up a motionless sprite with a looping idle animation and a capture animation that runs once
 * and returns to idle. The constructor loads the picture and registers the sound, which
 * capturarEnemigo() later plays along with the scene.
 */
#include "src/Entities/allies/Spanish.h"

#include <string>
#include <vector>

#include "src/Entities/level/LevelSounds.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/resource/Resource.h"
#include "src/resource/SoundNameTable.h"

namespace {

constexpr const char* kIdle = "idle";
constexpr const char* kCapture = "capture";

// The scene runs through frames 2 to 28 and then nods between 28 and 29.
std::vector<int> captureFrames() {
    std::vector<int> frames;
    for (int frame = 2; frame <= 28; ++frame) {
        frames.push_back(frame);
    }
    // Frame 28 fills three entries in a row, counting the loop's last, before the nodding; the
    // scene has 27 + 7 = 34 entries.
    frames.insert(frames.end(), {28, 28, 29, 28, 29, 28, 29});
    return frames;
}

}  // namespace

Spanish::Spanish(unsigned tileX, unsigned tileY) : Entity(tileX, tileY, 0, 0, kFrameWidth, kFrameHeight) {
    loadPicture(resource::Resource::SPANISH);
    // The box is smaller than the 132 by 91 frame, whose picture starts 25 left of and 20 above
    // it.
    setHitbox(80, 70, 25, 20);
    moves = false;
    addAnimations();
    play(kIdle);
    LevelSounds::add(resource::SoundNameTable::CAPTURA);
}

void Spanish::addAnimations() {
    addAnimation(kIdle, {29, 30, 31, 32, 33}, 3, true);
    addAnimation(kCapture, captureFrames(), 10, false, [this] { play(kIdle); });
}

void Spanish::capturarEnemigo() {
    play(kCapture, true);
    kovl::SoundManager::play(std::string(resource::SoundNameTable::CAPTURA.name));
}
