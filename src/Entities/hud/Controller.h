#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/SceneGroup.h"
#include "platform/scene/StageListeners.h"
#include "platform/space/Point.h"
#include "src/Entities/hud/ControlInfo.h"

namespace platform {
class SheetSprite;
}

// The on-screen joystick: a base and a knob fixed on the screen. Touches anywhere on the screen move
// its last touch point (whatever screen is on top); each update, while that point lies on the base,
// the knob follows it and the direction code STATE tells where it stands beyond the dead zone. The
// player and the stick overlay read STATE every frame.
class Controller : public platform::SceneGroup {
  public:
    // Both arguments are ignored: the level places the base with move().
    Controller(float x = 0, float y = 0);
    ~Controller() override;

    // Puts the base's top-left corner at (x, y) and centres the knob on it.
    void move(float x, float y);
    void alignKnob();

    int knobOffset() const { return knobOffset_; }
    void setKnobOffset(int deadZone) { knobOffset_ = deadZone; }

    // The direction code, one of ControlInfo's; "C" at construction and whenever the touch ends.
    std::string_view STATE = ControlInfo::IDLE_DIR;
    // Whether stage touches count; written by the overlays that lock the Hud.
    bool enabled = true;
    // The last touch point in screen pixels, and whether a touch is in progress.
    platform::Point KnobPos{};
    bool tocando = false;
    // Runs each time the knob follows the touch; the level ends the player's strike stance with it.
    std::function<void()> onSteer;

    platform::SheetSprite& Joy() const { return *joy_; }
    platform::SheetSprite& Knob() const { return *knob_; }

    void update(double elapsed) override;
    // Drops the stage listeners; the level's disposal calls it (the destructor too).
    void stopListening();

  private:
    bool onBase(platform::Point point) const;
    void steerKnob();

    platform::SheetSprite* joy_;
    platform::SheetSprite* knob_;
    int knobOffset_ = 30;
    platform::StageListeners listeners_;
};
