#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/collision/HashGrid.h"
#include "platform/scene/Screen.h"
#include "platform/video/Renderer.h"
#include "src/Entities/level/LevelServices.h"
#include "src/World.h"

namespace platform {
class GlyphText;
class PathFinder;
class ParticleBurst;
class SceneObject;
class SheetSprite;
class TileLayer;
}  // namespace platform

class Bruno;
class CollisionMap;
class Controller;
class Enemy;
class Inventario_btn;
class Mapa_btn;
class Palo_btn;
class Ralvo;
class Voluntario;
class sortedGroup;

// The one playable level: the town with its walls, its entities, the Hud and the four on-screen
// controls. create() builds it, update() runs one frame of play while it is the top screen, and
// destroy() ends it, once.
class GameState : public platform::Screen, public LevelServices {
  public:
    // What the level does when two of its entities meet: called for every overlapping pair of the
    // sorted group (in both orders) and for the player against each coin he runs into.
    using Reaction = std::function<void(platform::SceneObject& source, platform::SceneObject& target)>;

    GameState();
    ~GameState() override;

    void create() override;
    void update(double elapsed) override;
    // Ends the level: stops the town's ambience, shows the end-of-level picture over the frozen level
    // and fades the view in; a second call changes nothing.
    void destroy() override;
    // Drops every member; the controls stop listening to the screen.
    void dispose() override;

    // The background picture: its size bounds the camera, the overlap grid and every moving entity.
    platform::SheetSprite* background_map = nullptr;
    // The Hud's head icon ("great", "hit", "worst", "dead", "normal", "bad") and the energy bar
    // ("100", "90", ... "0").
    platform::SheetSprite* head_ico = nullptr;
    platform::SheetSprite* energyBar = nullptr;
    // The boss's bar, from the boss stage on; null before.
    platform::SheetSprite* bullyEnergyBar = nullptr;
    // The boss's face on the Hud, from the boss stage on; null before.
    platform::SheetSprite* bully_ico = nullptr;
    // Whether the boss stage has begun; set once, never cleared.
    bool final_boss = false;
    bool bossStageBegun() const override { return final_boss; }
    void markBossStage() override { final_boss = true; }
    platform::Screen& screen() override { return *this; }
    platform::SheetSprite* backgroundMap() const override { return background_map; }
    platform::SheetSprite* headIcon() const override { return head_ico; }
    platform::SheetSprite* playerEnergyBar() const override { return energyBar; }
    platform::SheetSprite* bossEnergyBar() const override { return bullyEnergyBar; }
    Voluntario* volunteer() const override { return voluntario; }
    // The bag button (also World::MOCHILA).
    Inventario_btn* mochila = nullptr;
    // The volunteer of the carpenter quest.
    Voluntario* voluntario = nullptr;

    // The group of the map's entities, painted by depth.
    sortedGroup& sGroup() const override { return *sGroup_; }
    // The boy's dog; null before the level is built.
    Ralvo* ralvo() const { return ralvo_; }
    // The pick-ups tested against the player in their own updates (the stick among them).
    platform::SceneGroup& itemsGroup() const { return *itemsGroup_; }
    // The coins, met by the player through the collide test.
    platform::SceneGroup& monedas() const { return *monedas_; }
    // The treasure spots not drawn yet: three of the ten once the level is built.
    const std::vector<World::TilePosition>& tmpPos() const { return tmpPos_; }
    // The level's particle effect of that name ("coin-shatter") bursts at (x, y); an unknown name
    // does nothing.
    void emitParticles(std::string_view name, float x, float y) override;

    // The reaction of the frame's collision work; none by default.
    void setReaction(Reaction reaction) { reaction_ = std::move(reaction); }

    // The one label that shows a coin's value where it was taken; null once the boss stage removed it.
    platform::GlyphText* coinText() const override { return coinText_; }
    // Empties and hides the coin label.
    void hideCoin() override;
    // Takes the coin label out of the level (the boss stage).
    void removeCoinLabel() override;
    // Pushes a message pop-up over the level.
    void showMessage(const std::string& text) override;
    // Reads the boss stage's map: a new LevelGrid and walkable list, and a new wall layer that the wall
    // test uses from this frame on. The town's layer stays, hidden, as a member. A map that cannot be
    // read keeps the town's walls.
    void createMapFinal() override;
    // The boss stage's Hud: the enemy icon and counter go, the boss icon and bar come.
    void headBully() override;

    // The wall layer of the frame's wall test; null when the map could not be read.
    platform::TileLayer* collision_map() const { return collision_map_; }

    // The 24 soldiers, in the order they were made; those out of play no longer exist.
    std::span<Enemy* const> enemies() const { return enemies_; }

    // Whether the level has ended (destroy ran).
    bool ended() const override { return ended_; }
    bool firstInfo() const { return firstInfo_; }

    // The grid of the frame's overlap work: 10 by 10 cells over the background picture; null before
    // the first level.
    static platform::HashGrid* GEM_COLLIDER() { return gemCollider_.get(); }

  private:
    platform::Rect levelBounds() const;
    std::unique_ptr<platform::SheetSprite> createMap();
    std::unique_ptr<platform::GlyphText> createItems();
    void createTreasures(platform::SceneGroup& items);
    World::TilePosition getRandomItemPos();
    void createChests(platform::SceneGroup& items);
    void createBarrels();
    void createPlayer();
    void createRalvo();
    void createEnemies();
    void addEnemy(unsigned tileX, unsigned tileY);
    void createSpanish();
    void createRats();
    void createMusketeers();
    void createStrayDog();
    void createDrowningSpot();
    void addTownDecor(std::unique_ptr<platform::SheetSprite> foreground);
    void initializeParticleEffects();
    void createEnemyCounter();
    void headBruno();
    void createControls();
    void createCoinCounter();
    void setUpCamera();
    void registerSounds();

    void updateHudTexts();
    void updateHeadFace();
    void collisionWork();
    void showHelpOnce();

    static std::unique_ptr<platform::HashGrid> gemCollider_;

    // The boss stage's wall layer: the wall test's, never a member of the level.
    std::unique_ptr<platform::TileLayer> finalWalls_;

    Reaction reaction_;
    std::vector<World::TilePosition> tmpPos_ = World::deepCopy(World::ITEMS_POSITIONS_LEVEL1);
    platform::TileLayer* collision_map_ = nullptr;
    platform::SheetSprite* tops_map_ = nullptr;
    platform::SceneGroup* monedas_ = nullptr;
    platform::SceneGroup* itemsGroup_ = nullptr;
    sortedGroup* sGroup_ = nullptr;
    platform::SceneGroup* controlsGroup_ = nullptr;
    platform::SceneGroup* particles_ = nullptr;
    platform::ParticleBurst* coinShatter_ = nullptr;
    platform::GlyphText* coinText_ = nullptr;
    platform::GlyphText* coinsText_ = nullptr;
    platform::GlyphText* enemiesText_ = nullptr;
    platform::SheetSprite* enemy_ico_ = nullptr;
    platform::SheetSprite* coin_ico_ = nullptr;
    Bruno* player_ = nullptr;
    Ralvo* ralvo_ = nullptr;
    std::vector<Enemy*> enemies_;
    Controller* joystick_ = nullptr;
    Palo_btn* paloBtn_ = nullptr;
    Mapa_btn* mapaBtn_ = nullptr;

    // The counters last written into the Hud texts, so a frame rewrites a text only when it changed.
    std::uint32_t shownCoins_ = UINT32_MAX;
    std::uint32_t shownEnemies_ = UINT32_MAX;
    bool firstInfo_ = false;
    bool ended_ = false;
};
