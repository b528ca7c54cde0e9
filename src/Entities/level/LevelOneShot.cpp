/*
 * Loads the sound's bytes once, at construction, and keeps a player for them only if both the
 * engine and the asset were there. play() has just that one pointer to test.
 */
#include "src/Entities/level/LevelOneShot.h"

#include <iostream>

#include "platform/scene/Engine.h"
#include "platform/audio/OneShotSound.h"
#include "platform/app/Services.h"
#include "src/GlobalData.h"
#include "src/resource/AssetFetch.h"
#include "src/resource/SoundNameTable.h"

LevelOneShot::LevelOneShot(const resource::OneShotSoundUse& sound) {
    GlobalData* data = GlobalData::GetInstance();
    platform::Engine* engine = data != nullptr ? data->engine() : nullptr;
    if (engine == nullptr) {
        return;
    }
    auto bytes = resource::AssetFetch::bytes(engine->services().assets, *sound.asset, std::cerr);
    if (bytes) {
        sound_ = std::make_unique<platform::OneShotSound>(engine->services().audio, *bytes, sound.volume);
    }
}

// Defined here because unique_ptr needs the complete OneShotSound to delete it, and the header
// only declares it.
LevelOneShot::~LevelOneShot() = default;

void LevelOneShot::play() {
    if (sound_) {
        sound_->play();
    }
}
