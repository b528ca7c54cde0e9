#pragma once

#include "platform/scene/Engine.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/StageListeners.h"

// The Hud's bag button, fixed on the screen. A tap anywhere in its column below its top edge (also
// under the button, down to the screen's bottom) locks the Hud, plays "ting" and fades to black; the
// bag opens as the view fades back in. A pointer press or hold on the button while the level runs
// opens the bag at once (at SCALE_FACTOR 1 only, since the pointer is read in zoomed coordinates).
class Inventario_btn : public platform::SheetSprite {
  public:
    // Placed at (x, y) in screen pixels; picture and frame size by SCALE_FACTOR.
    Inventario_btn(float x = 0, float y = 0);
    ~Inventario_btn() override;

    // Whether the button acts on touches; written by the overlays that lock the Hud.
    bool enabled = true;
    // Makes the bag screen the button opens; while empty the button does nothing.
    platform::Engine::ScreenFactory opens;

    void update(double elapsed) override;
    // Drops the stage listener; the level's disposal calls it (the destructor too).
    void stopListening();

  private:
    void onTap(float tapX, float tapY);
    void openAfterFade();

    platform::StageListeners listeners_;
};
