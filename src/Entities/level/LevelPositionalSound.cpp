/*
 * Gathers what a positional sound needs, two random numbers and the asset's bytes if they can be
 * had, and returns an object in every case, so the caller need not test for null.
 */
#include "src/Entities/level/LevelPositionalSound.h"

#include <iostream>
#include <optional>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/app/Random.h"
#include "platform/app/Services.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/resource/AssetFetch.h"

std::unique_ptr<resource::PositionalSound> LevelPositionalSound::make(const resource::InstanceSound& sound,
                                                                      double maxDistance) {
    // Both numbers are drawn before the engine is looked up, so the run's random sequence advances
    // by two even when the sound stays silent.
    const double nameRandom = GlobalData::runRandom().uniform();
    const double categoryRandom = GlobalData::runRandom().uniform();
    GlobalData* data = GlobalData::GetInstance();
    platform::Engine* engine = data != nullptr ? data->engine() : nullptr;
    std::optional<kovl::EmbeddedSound> embedded;
    if (engine != nullptr) {
        const resource::Asset& asset = *sound.registration.asset;
        if (auto bytes = resource::AssetFetch::bytes(engine->services().assets, asset, std::cerr)) {
            embedded = kovl::EmbeddedSound{std::string(asset.packName), *bytes};
        }
    }
    // The constructor gets the address of a local, valid until this function returns.
    return std::make_unique<resource::PositionalSound>(sound, embedded ? &*embedded : nullptr, maxDistance,
                                                       nameRandom, categoryRandom);
}
