#pragma once

#include "platform/scene/Engine.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/StageListeners.h"

// The Hud's town map button, fixed on the screen. It shows only once the map ("items.Mapa") is owned
// and the button is enabled; then a tap in its column below its top edge, or a pointer press or hold
// on it while the level runs, plays "ting", locks the Hud and opens the town map at once.
class Mapa_btn : public platform::SheetSprite {
  public:
    // Placed at (x, y) in screen pixels; picture and frame size by SCALE_FACTOR.
    Mapa_btn(float x = 0, float y = 0);
    ~Mapa_btn() override;

    // Whether the button acts on touches: false until the map is found; the Hud lock writes it too.
    bool enabled = false;
    // Makes the town map screen the button opens; while empty the button does nothing.
    platform::Engine::ScreenFactory opens;

    void update(double elapsed) override;
    // Drops the stage listener; the level's disposal calls it (the destructor too).
    void stopListening();

  private:
    static bool mapOwned();
    void onTap(float tapX, float tapY);
    void open();

    platform::StageListeners listeners_;
};
