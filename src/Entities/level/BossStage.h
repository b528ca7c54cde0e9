#pragma once

class LevelServices;

// The switch from the town to the boss's arena, run once by the level at the start of the first frame
// that begins with no soldier left to remove. It clears the town's helpers away, swaps the walls for
// the arena's, sends the stick back to the arena, takes the remaining soldiers out of play without
// counting them, changes the Hud, brings the boss and the arena's decor, puts the player back at full
// energy and pushes the two messages, the one to read first last.
class BossStage {
  public:
    static constexpr unsigned kBossTileX = 22;
    static constexpr unsigned kBossTileY = 29;
    static constexpr unsigned kPlayerTileX = 18;
    static constexpr unsigned kPlayerTileY = 29;
    static constexpr const char* kWellDone = "¡¡ Bien hecho !!\nHaz capturado a todos los\nenemigos.";
    static constexpr const char* kBeatTheBoss = "¡¡ Ahora derrota al Inglés !!";

    explicit BossStage(LevelServices& level) : level_(level) {}

    // Whether the switch is due: no soldier left to remove and the boss stage not yet begun.
    static bool due(const LevelServices& level);
    // Runs the switch.
    void begin();

  private:
    void clearTownHelpers();
    void sendStickToArena();
    void takeSoldiersOutOfPlay();
    void bringBoss();
    void resetPlayer();
    void addArenaDecor();
    void pushMessages();

    LevelServices& level_;
};
