/*
 * Picks and searches the variants of a group and scales volumes by category and by distance.
 * Distance changes reach the channels through SoundManager by group name, so they depend on the
 * name that GC clears.
 */
#include "src/KOVL/media/SoundGroup.h"

#include <algorithm>
#include <cmath>

#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundCategory.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/KOVL/media/SoundObject.h"

namespace kovl {

SoundGroup::SoundGroup(std::string name, double volume, bool loop, bool overlap, bool overwrite,
                       std::shared_ptr<SoundCategory> category)
    : loop(loop),
      overlap(overlap),
      overwrite(overwrite),
      category(std::move(category)),
      volume(volume),
      name_(std::move(name)) {}

SoundGroup::~SoundGroup() = default;

double SoundGroup::getVolume(double v) const {
    if (!category) {
        return v;
    }
    const double master = category->masterVolume();
    // A base of 1 would make the divisor below zero, so bases up to 1 scale linearly.
    if (category->base <= 1.0) {
        return v * master;
    }
    // The curve keeps 0 and 1 fixed and lowers what lies between: base 4, v 0.5 and master 1 give
    // (2 - 1) / 3, about 0.33.
    return (std::pow(category->base, v) - 1.0) / (category->base - 1.0) * master;
}

void SoundGroup::distance(double d) {
    if (std::isnan(maxDistance) || std::isnan(d) || name_.empty()) {
        return;
    }
    // At maxDistance 200, d 50 gives 0.75. Testing d first also avoids 0 / 0 when both are 0.
    const double factor = d >= maxDistance ? 0.0 : 1.0 - d / maxDistance;
    SoundManager::setVolume(name_, volume * factor);
}

SoundObject& SoundGroup::getSound(double r) const {
    const auto count = sounds_.size();
    // Of 3 variants, r 0.5 picks index 1; r 1.0 gives 3, which the min below lowers to 2.
    const auto picked =
        static_cast<std::size_t>(std::floor(std::clamp(r, 0.0, 1.0) * static_cast<double>(count)));
    return *sounds_[std::min(picked, count - 1)];
}

bool SoundGroup::hasClass(const EmbeddedSound& classref) const {
    return std::any_of(sounds_.begin(), sounds_.end(), [&](const auto& sound) {
        return sound->classref() && sound->classref()->is(classref);
    });
}

bool SoundGroup::hasUrl(const std::string& url) const {
    return std::any_of(sounds_.begin(), sounds_.end(),
                       [&](const auto& sound) { return !sound->classref() && sound->url() == url; });
}

// The reference survives later additions, because the vector holds pointers, and ends with GC.
SoundObject& SoundGroup::addSound(std::unique_ptr<SoundObject> sound) {
    sounds_.push_back(std::move(sound));
    return *sounds_.back();
}

void SoundGroup::stop() {
    for (auto& sound : sounds_) {
        sound->stop();
    }
}

void SoundGroup::GC() {
    sounds_.clear();
    category.reset();
    name_.clear();
    playingMark_ = false;
}

}  // namespace kovl
