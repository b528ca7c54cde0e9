#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace kovl {

class SoundCategory;
class SoundObject;
struct EmbeddedSound;

// The sounds registered under one name: its variants, one picked at random for each play, and the
// settings of the name's first registration.
class SoundGroup {
  public:
    SoundGroup(std::string name, double volume, bool loop, bool overlap, bool overwrite,
               std::shared_ptr<SoundCategory> category);
    ~SoundGroup();
    SoundGroup(const SoundGroup&) = delete;
    SoundGroup& operator=(const SoundGroup&) = delete;

    // v times the category's master volume, curved when the category's base is above 1.
    double getVolume(double v) const;
    // The caller's distance in pixels: running channels get the volume times
    // (1 - distance / maxDistance), 0 at maxDistance and beyond. Nothing while maxDistance is NaN.
    void distance(double d);
    const std::string& groupname() const { return name_; }

    // The variant at floor(r * count), r in [0, 1). A registered group has at least one.
    SoundObject& getSound(double r) const;
    // Whether a variant plays that embedded asset: the same one, not one that only shares its name.
    bool hasClass(const EmbeddedSound& classref) const;
    bool hasUrl(const std::string& url) const;
    std::size_t soundCount() const { return sounds_.size(); }

    bool loop;
    bool overlap;
    bool overwrite;
    std::shared_ptr<SoundCategory> category;
    double maxDistance = std::numeric_limits<double>::quiet_NaN();
    double volume;

  private:
    // The manager's side of the group.
    friend class SoundManagerCore;
    SoundObject& addSound(std::unique_ptr<SoundObject> sound);
    // Stops every channel of every variant.
    void stop();
    // Drops the variants, the category and the name.
    void GC();

    // Set from a channel start until a channel of the group ends or the group is stopped.
    bool playingMark_ = false;
    std::string name_;
    std::vector<std::unique_ptr<SoundObject>> sounds_;
};

}  // namespace kovl
