#pragma once

#include <stdexcept>
#include <string>

// A collision map that cannot be read: the message names the fault (not JSON, no "collision" layer,
// a value that is not a tile value, rows of the wrong length...).
class MapError : public std::runtime_error {
  public:
    explicit MapError(const std::string& fault) : std::runtime_error("collision map: " + fault) {}
};
