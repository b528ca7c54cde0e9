#pragma once

#include "platform/app/RuntimeHints.h"

namespace platform {

// The runtime requests as SDL hints. The frame loop never stops while the window is out of focus;
// the engine lowers its rate instead.
class SdlRuntimeHints : public RuntimeHints {
  public:
    // The window is neither minimised nor blocked (on Android) when it loses the focus.
    void keepRunningInBackground() override;
    // The mouse becomes finger 0 and touches no longer make mouse events, so the backend reads
    // finger events only and every touch reaches the engine once.
    void useTouchPointInput() override;
    // Memory is managed by hand here: nothing to collect.
    void collectMemory(double) override {}
};

}  // namespace platform
