#pragma once

#include <string>

namespace kovl {

// A named volume shared by the groups that carry it. With a base other than 1 the volume read is
// curved: (base^stored - 1) / (base - 1).
class SoundCategory {
  public:
    explicit SoundCategory(std::string name) : name(std::move(name)) {}

    double volume() const;
    // Stored as given, unclamped.
    void volume(double value) { stored_ = value; }
    // The stored volume, uncurved.
    double masterVolume() const { return stored_; }

    double base = 1.0;
    std::string name;

  private:
    double stored_ = 1.0;
};

}  // namespace kovl
