#pragma once

#include <stdexcept>

namespace kovl {

// A report of the sound library raised as an error while SoundManager::DEBUGMODE is set.
class SoundManagerError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace kovl
