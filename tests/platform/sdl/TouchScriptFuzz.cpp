#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/sdl/OptionError.h"
#include "platform/sdl/TouchScript.h"

namespace {

bool validTouch(const platform::TouchEvent& touch) {
    return touch.finger >= 0 && std::isfinite(touch.x) && std::isfinite(touch.y);
}

// A taken script holds frames from 1 in increasing order, touches of fingers from 0 at finite
// positions, and hands every entry out exactly once when its frames are asked for in order.
void checkTaken(platform::TouchScript& script) {
    const auto& entries = script.entries();
    std::size_t handedOut = 0;
    int previousFrame = 0;
    for (const auto& entry : entries) {
        if (entry.frame < previousFrame || entry.frame < 1 ||
            (entry.kind == platform::TouchScript::Kind::Touch && !validTouch(entry.touch))) {
            std::abort();
        }
        if (entry.frame != previousFrame) {
            handedOut += script.takeFrame(entry.frame).size();
            previousFrame = entry.frame;
        }
    }
    if (handedOut != entries.size()) {
        std::abort();
    }
}

}  // namespace

// Any bytes as a touches file: a script or an OptionError naming the bad line, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    try {
        auto script = platform::TouchScript::parse(lines, "fuzz");
        checkTaken(script);
    } catch (const platform::OptionError&) {
    }
    return 0;
}
