#pragma once

#include <string>
#include <string_view>

namespace platform {

// Outside text made safe to echo in a message on a terminal: control characters (C0, DEL and the
// C1 range) and bytes that are not UTF-8 are shown as \xHH, and the backslash as \\, so a crafted
// file cannot move the cursor, retitle the window or clear the screen, and every byte stays visible.
class TerminalText {
  public:
    static std::string escaped(std::string_view text);
};

}  // namespace platform
