#pragma once

#include <cstddef>
#include <istream>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/TouchEvent.h"

namespace platform {

// Scripted input for automated runs, one a line: "FRAME down|move|up X Y [FINGER]" in screen
// pixels, the finger 0 when left out, or "FRAME deactivate|activate", the window losing or
// regaining the focus. Blank lines and lines starting with '#' are skipped. The entries of frame N
// are delivered just before frame N is updated, in file order.
class TouchScript {
  public:
    enum class Kind { Touch, Deactivate, Activate };

    struct Entry {
        int frame = 0;
        Kind kind = Kind::Touch;
        TouchEvent touch;  // for Kind::Touch only
    };

    TouchScript() = default;
    // Throws OptionError naming the source and the line of the first malformed line.
    static TouchScript parse(std::istream& lines, const std::string& sourceName);
    static TouchScript load(const std::string& path);

    // The entries of one frame; frames must be asked for in increasing order.
    std::span<const Entry> takeFrame(int frame);
    const std::vector<Entry>& entries() const { return entries_; }

  private:
    std::vector<Entry> entries_;  // sorted by frame, file order kept within a frame
    std::size_t next_ = 0;
};

}  // namespace platform
