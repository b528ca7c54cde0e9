#pragma once

#include <string>

namespace kovl {

// Debug dumps of the sound library, written to the trace output (std::clog).
class Tracer {
  public:
    // Writes the framed dump of the text and returns it.
    static std::string show(const std::string& text);
};

}  // namespace kovl
