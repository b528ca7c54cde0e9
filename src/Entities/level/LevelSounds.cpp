/*
 * Feeds sound table entries to the SoundManager, each under its own name with its volume and its
 * loop, overlap and overwrite settings. Nothing is registered without an engine or without the
 * asset's bytes.
 */
#include "src/Entities/level/LevelSounds.h"

#include <iostream>

#include "platform/scene/Engine.h"
#include "platform/app/Services.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/resource/AssetFetch.h"
#include "src/resource/SoundNameTable.h"

void LevelSounds::add(const resource::SoundRegistration& sound) {
    GlobalData* data = GlobalData::GetInstance();
    platform::Engine* engine = data != nullptr ? data->engine() : nullptr;
    if (engine == nullptr) {
        return;
    }
    auto bytes = resource::AssetFetch::bytes(engine->services().assets, *sound.asset, std::cerr);
    if (!bytes) {
        return;
    }
    const kovl::EmbeddedSound embedded{std::string(sound.asset->packName), *bytes};
    // The embedded sound is a local, so the address passed is good only during this call.
    kovl::SoundManager::addClass(std::string(sound.name), &embedded, sound.volume, sound.loop, sound.overlap,
                                 sound.overwrite);
}

void LevelSounds::add(std::span<const resource::SoundRegistration* const> sounds) {
    for (const resource::SoundRegistration* sound : sounds) {
        // A failed entry returns from its own call only, and the rest are still registered.
        add(*sound);
    }
}
