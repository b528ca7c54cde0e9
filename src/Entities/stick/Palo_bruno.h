#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/SheetSprite.h"
#include "src/Entities/Depth.h"
#include "src/Entities/player/Facing.h"

// The stick drawn over the player while he owns it: a pose that matches his direction, and a short
// swing when the stick button is tapped ("palo_pressed"). Blank while the stick is not owned. It
// keeps its depth one above the player's, so it is painted just over him.
class Palo_bruno : public platform::SheetSprite, public Depth {
  public:
    // Blank frame: a frame number beyond the sheet, which draws nothing.
    static constexpr int kBlankFrame = 99;

    // The tile does not matter: it places itself on the player every frame. Listens to the stick
    // button (GlobalData's PALO_BTN), so it is made after it.
    Palo_bruno(unsigned tileX = 0, unsigned tileY = 0);

    // The swing a tap plays: "down" at first, empty while the stick is not owned.
    std::string currentAnim = "down";
    // Its own directions walked, changed only while the stick is owned.
    Facing facing;
    std::uint32_t z = 0;
    std::uint32_t depth() const override { return z; }

    // Follow the player, show the pose of the joystick's direction (or blank), then the sprite's step.
    void update(double elapsed) override;

  private:
    void followPlayer();
    void showPose();
    void showPose(Heading heading);
    void onButtonSignal(const std::string& message);

    // Lets the button's signal outlive this overlay: its listener does nothing once the overlay is gone.
    std::shared_ptr<Palo_bruno*> self_ = std::make_shared<Palo_bruno*>(this);
};
