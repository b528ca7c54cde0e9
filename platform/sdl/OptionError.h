#pragma once

#include <stdexcept>

namespace platform {

// A malformed command-line option or scripted-touch line; the message names it. The runner exits
// with status 2 on it.
class OptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
