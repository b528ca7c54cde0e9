#pragma once

namespace platform {
class ScreenStack;
}

// Locks and unlocks the level's four on-screen controls (joystick, bag button, map button, stick
// button) through their `enabled` flags. Controls that no level has built yet are skipped.
class HudLock {
  public:
    HudLock() = delete;

    static void lock();
    static void unlock();
    // Unlocks them unless a screen on the stack keeps them locked (a HudLockKeeper).
    static void unlockUnlessKept(const platform::ScreenStack& screens);
};
