#pragma once

#include <optional>

#include "platform/video/Renderer.h"

namespace platform {
class SceneObject;
}

class Bruno;

// How the soldiers and the boss meet the player. They touch him at a distance of 48 pixels or less,
// the distance being the sum of the axis distances between the two hitboxes' top-left corners. A
// touch strikes him, unless he is in the stick stance: then the chaser takes the blow instead. After
// a blow a chaser has 0.8 seconds of grace, which run down only while the player is in the stance.
class ChaserContact {
  public:
    static constexpr int kReach = 48;
    static constexpr double kGraceSeconds = 0.8;
    static constexpr platform::Color kWhite{255, 255, 255, 255};
    static constexpr platform::Color kHurtTint{255, 77, 77, 255};

    enum class Touch {
        Apart,       // out of reach
        Strike,      // in reach, the player outside the stance and not hurt: he takes a blow
        StrikeHurt,  // in reach, the player outside the stance but still in his own grace
        Stance,      // in reach, the player in the stance: the chaser takes the blow unless it is hurt
    };

    // |dx| + |dy| between the two top-left corners, truncated to an integer.
    static int distance(const platform::SceneObject& chaser, const platform::SceneObject& player);
    static Touch judge(const platform::SceneObject& chaser, const Bruno& player);
    // The player's side of a touch, every frame of it: a Strike hits him; both strikes show the Hud's
    // "hit" face and request "HIT_BRUNO" (which sounds back to back while the touch lasts); Apart
    // gives him back his plain white colour at full opacity.
    static void affectPlayer(Touch touch, const platform::SceneObject& chaser, Bruno& player);
    // The grace: runs down, tinted red, only while the chaser is hurt and the player is in the
    // stance; otherwise the chaser is tinted white. True when it ran down.
    static bool runGrace(platform::SceneObject& chaser, double& hurtTimer, const Bruno& player,
                         double elapsed);
    // A blow landed while the player owns the stick spends one of its strikes.
    static void spendStrike();
    // The level picture's rectangle, which bounds every chaser; none while no level picture is known.
    static std::optional<platform::Rect> levelBounds();
};
