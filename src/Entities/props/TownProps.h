#pragma once

namespace platform {
class Screen;
class SceneGroup;
}  // namespace platform

class Voluntario;

// Builds the town's townsfolk and props at their places, in the level's order of construction. The
// level decides where each group goes; this class only knows what stands where.
class TownProps {
  public:
    TownProps() = delete;

    // The five fallen soldiers, added to the level itself, under every sorted entity.
    static void addFallenSoldiers(platform::Screen& level);
    // The square's decor, the volunteer, the carpenter, the town's busy folk, the barrel stacks, the
    // two runaways and the burning barrels. Returns the volunteer.
    static Voluntario& addTownsfolk(platform::SceneGroup& sorted);
    // The trees, the wall, the tower, the cross and the fountain.
    static void addSquare(platform::SceneGroup& sorted);
    // The barrel cart at the northern street.
    static void addBarrelCart(platform::SceneGroup& sorted);
    // The artillery crew, drawn over the foreground.
    static void addArtillery(platform::Screen& level);
    // The two waves at the quay.
    static void addWaves(platform::Screen& level);
};
