#pragma once

#include "platform/app/EventSignal.h"
#include "src/Entities/Entity.h"
#include "src/Entities/player/Facing.h"

namespace platform {
class SceneObject;
}

// The boy the user steers. Each frame he walks the joystick's direction at 100 pixels a second per
// axis, with walking and standing poses, wearing the stick sheet while he owns the stick (the stick
// itself is drawn over him by Palo_bruno). Attackers strike him through hit(); a blow takes 10 energy
// and gives 0.4 seconds of grace, during which every frame sends "golpeado" on `signal`. In the
// stick stance (HITTING) blows do him no harm. At 0 energy he dies, and the end of his death ends
// the level.
class Bruno : public Entity {
  public:
    static constexpr int kFullEnergy = 100;
    static constexpr int kBlowDamage = 10;
    static constexpr double kGraceSeconds = 0.4;

    // Placed at pixel (32 * tileX + offsetX, 32 * tileY + offsetY), standing down on the plain sheet.
    Bruno(unsigned tileX, unsigned tileY, int offsetX = 0, int offsetY = 0);

    int ENERGY = kFullEnergy;
    unsigned speed = 100;
    bool living = true;
    double hurtTimer = 0;
    bool hurt() const { return hurtTimer > 0; }
    // The stick stance: set by the stick button, ended only by loadWalk().
    bool HITTING = false;
    // Whether the stick sheet is on.
    bool hasPalo = false;
    // The directions walked since the last idle frame; he starts facing down.
    Facing facing;
    platform::EventSignal signal;

    // Sheet, walking or standing, hurt tint, the entity step, then health.
    void update(double elapsed) override;
    // One blow, unless in the stance. Callers skip it while he is hurt: that makes the grace.
    void hit(const platform::SceneObject& attacker);
    // Ends the stance and puts the plain sheet on; the next frame puts the stick sheet back while the
    // stick is still owned.
    void loadWalk();
    // The end of his death: the level ends (once, however often it is called).
    void onDie();

  private:
    void loadSheetFor(bool withStick);
    void matchSheetToStick();
    void walkOrStand();
    void showHurt(double elapsed);
    void checkHealth();
    void showEnergy() const;
};
