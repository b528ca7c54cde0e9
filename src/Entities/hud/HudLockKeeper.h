#pragma once

// A screen that keeps the level's four controls locked for as long as it lies on the stack (the
// results screen, which never gives them back). A pop-up closed over it leaves them locked.
class HudLockKeeper {
  public:
    HudLockKeeper(const HudLockKeeper&) = delete;
    HudLockKeeper& operator=(const HudLockKeeper&) = delete;

  protected:
    HudLockKeeper() = default;
    virtual ~HudLockKeeper() = default;
};
