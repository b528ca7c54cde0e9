/*
 * Registers one sound with the sound library under a per-entity name, then plays and stops it by
 * that name and sets its distance through the returned group.
 */
#include "src/resource/PositionalSound.h"

#include <cmath>

#include "src/KOVL/media/SoundCategory.h"
#include "src/KOVL/media/SoundGroup.h"
#include "src/KOVL/media/SoundManager.h"

namespace resource {

PositionalSound::PositionalSound(const InstanceSound& sound, const kovl::EmbeddedSound* asset,
                                 double maxDistance, double nameRandom, double categoryRandom)
    : name_(SoundNameTable::instanceName(sound.registration.name, nameRandom)) {
    const auto& r = sound.registration;
    group_ = kovl::SoundManager::addClass(name_, asset, r.volume, r.loop, r.overlap, r.overwrite);
    // A null group turns play, stop and follow into no-ops; the category and distance below need a
    // real one.
    if (!group_) return;
    // categoryRandom matters only when categoryGetsRandom is set; otherwise the label is used as
    // it stands.
    const std::string label = sound.categoryGetsRandom
                                  ? SoundNameTable::instanceName(sound.categoryLabel, categoryRandom)
                                  : std::string(sound.categoryLabel);
    group_->category = std::make_shared<kovl::SoundCategory>(label);
    group_->maxDistance = maxDistance;
}

void PositionalSound::play() const {
    if (group_) kovl::SoundManager::play(name_);
}

void PositionalSound::stop() const {
    if (group_) kovl::SoundManager::stop(name_);
}

void PositionalSound::follow(double x, double y, double playerX, double playerY) const {
    // Straight-line distance with the fraction dropped: offsets of 10 and 10 give 14.14, passed on
    // as 14.
    if (group_) group_->distance(std::trunc(std::hypot(x - playerX, y - playerY)));
}

}  // namespace resource
