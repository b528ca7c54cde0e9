#pragma once

#include "platform/app/EventSignal.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/StageListeners.h"

namespace platform {
struct TouchEvent;
}

// The Hud's stick button, fixed on the screen. A tap on it (anywhere on the screen, whatever screen
// is on top) puts the player in the stick stance and sends "palo_pressed" on `signal`, while the
// stick is owned and has strikes left. Its transparency shows the strikes left; at none left the
// stick breaks: the button blinks for a second at its last strength and disappears, and the stick
// goes back to the map.
class Palo_btn : public platform::SheetSprite {
  public:
    static constexpr double kBreakBlinkSeconds = 1;

    // Placed at (x, y) in screen pixels; one frame of 100 x 100 at SCALE_FACTOR 1, else 200 x 200.
    Palo_btn(float x = 0, float y = 0);
    ~Palo_btn() override;

    // Strikes left: 3 on a pick-up, one less for each blow a soldier or the boss takes.
    int STATUS = 0;
    // Whether taps count; set by a pick-up, cleared by a break; written by the overlays that lock the
    // Hud.
    bool enabled = false;
    platform::EventSignal signal;

    // The break or the strength shown, then the sprite's own step (the break's blink).
    void update(double elapsed) override;
    // Drops the stage listener; the level's disposal calls it (the destructor too).
    void stopListening();

  private:
    void onTap(const platform::TouchEvent& touch);
    bool coversTap(float tapX, float tapY) const;

    platform::StageListeners listeners_;
};
