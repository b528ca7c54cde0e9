/*
 * Runs the town level: create() builds the map, the figures, the Hud and the camera in an order
 * that settles both what is painted over what and what may rely on what. A frame refreshes the Hud
 * from the shared counters, starts the boss stage when it falls due, runs the members and then
 * works out collisions. The player, soldiers, barrels and their like share one sorted group, which
 * the collision tests run on. World and GlobalData hold bare pointers to the level and its
 * controls, set while building and let go by the destructor. destroy() freezes the level under the
 * results, and dispose() makes the controls stop listening.
 */
#include "src/States/level/GameState.h"

#include <array>
#include <iostream>
#include <string>

#include "platform/app/RuntimeHints.h"
#include "platform/app/Services.h"
#include "platform/collision/CollideTest.h"
#include "platform/collision/OverlapTest.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ParticleBurst.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/TileLayer.h"
#include "platform/scene/ViewCamera.h"
#include "platform/space/PathFinder.h"
#include "platform/text/GlyphText.h"
#include "src/Entities/allies/Spanish.h"
#include "src/Entities/allies/Spanish_fire.h"
#include "src/Entities/dog/Ralvo.h"
#include "src/Entities/hazards/Bruno_hunde.h"
#include "src/Entities/hazards/Perraco.h"
#include "src/Entities/hazards/RataH.h"
#include "src/Entities/hazards/RataV.h"
#include "src/Entities/hud/Controller.h"
#include "src/Entities/hud/HudPiece.h"
#include "src/Entities/hud/Inventario_btn.h"
#include "src/Entities/hud/Mapa_btn.h"
#include "src/Entities/level/BossStage.h"
#include "src/Entities/level/LevelReactions.h"
#include "src/Entities/level/LevelSounds.h"
#include "src/Entities/level/LevelTextures.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/Entities/pickups/BarrilRoto.h"
#include "src/Entities/pickups/Cofre.h"
#include "src/Entities/pickups/Coin.h"
#include "src/Entities/pickups/Fulano_item.h"
#include "src/Entities/pickups/Llave_item.h"
#include "src/Entities/pickups/Mapa_item.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/player/Hit.h"
#include "src/Entities/props/Almacen.h"
#include "src/Entities/props/TownProps.h"
#include "src/Entities/soldiers/Enemy.h"
#include "src/Entities/soldiers/Enemy_area.h"
#include "src/Entities/stick/Palo_bruno.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/Entities/stick/Palo_item.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/Entities/grid/CollisionMap.h"
#include "src/States/results/FinalPopupState.h"
#include "src/States/overlays/InventoryState.h"
#include "src/States/overlays/MapaState.h"
#include "src/States/pages/OutlinedText.h"
#include "src/States/PopupState.h"
#include "src/World.h"
#include "src/items/Llave.h"
#include "src/items/Mapa.h"
#include "src/items/Treasures.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"
#include "src/resource/SoundNameTable.h"
#include "src/util/randomBetween.h"
#include "src/util/scaleFactor.h"

namespace {

using resource::Resource;
using resource::Resource_lv1;

constexpr int kFrameRate = 60;
constexpr float kLevelSide = 64 * 32;  // the town's size, should its picture be missing
constexpr int kControlMargin = 30;
constexpr int kJoystickDeadZone = 20;
constexpr float kEnergyBarScale = 1.65f;
// A colour mark that travels inside the text, which is why updateHudTexts() puts it in front again
// with each new count.
constexpr const char* kYellow = "@[255,255,0]";
constexpr const char* kAmbience = "AMBIENTE_FX";

// A plain sprite of the map, placed at a tile's top-left pixel plus an offset.
struct MapSprite {
    const resource::Asset* picture;
    int tileX;
    int tileY;
    // Extra pixels to the right of the tile's left edge; there is no vertical counterpart.
    int offsetX;
    bool mirrored;
};

// Tile (25, 38) with 20 pixels of offset puts the flag's corner at (25 * 32 + 20, 38 * 32) = (820,
// 1216).
constexpr MapSprite kFlag{&Resource_lv1::BANDERA, 25, 38, 20, false};
constexpr std::array<MapSprite, 4> kBoats{{
    {&Resource_lv1::LEVEL1_BOTE, 39, 49, 0, false},
    {&Resource_lv1::LEVEL1_BOTE, 43, 50, 0, true},
    {&Resource_lv1::LEVEL1_BOTE, 35, 55, 0, false},
    {&Resource_lv1::LEVEL1_BOTE2, 8, 44, 0, false},
}};

constexpr std::array<const resource::SoundRegistration*, 6> kLevelSounds{
    &resource::SoundNameTable::MAGIC,       &resource::SoundNameTable::TING,
    &resource::SoundNameTable::LEVELUP,     &resource::SoundNameTable::BOX_CRASH,
    &resource::SoundNameTable::CARRO_CRASH, &resource::SoundNameTable::AMBIENTE_FX,
};

// Takes the sprite over and hands it back, so a freshly made one can be marked as scenery within a
// return statement.
std::unique_ptr<platform::SheetSprite> stationary(std::unique_ptr<platform::SheetSprite> sprite) {
    sprite->solid = false;
    sprite->moves = false;
    return sprite;
}

std::unique_ptr<platform::SheetSprite> picture(const resource::Asset& asset, float x, float y,
                                               int frameWidth = 0, int frameHeight = 0) {
    auto sprite = std::make_unique<platform::SheetSprite>(x, y);
    sprite->loadSheet(LevelTextures::get(asset), frameWidth, frameHeight);
    return stationary(std::move(sprite));
}

std::unique_ptr<platform::SheetSprite> mapSprite(const MapSprite& placed, int frameWidth, int frameHeight) {
    auto sprite = picture(*placed.picture, static_cast<float>(placed.tileX * 32 + placed.offsetX),
                          static_cast<float>(placed.tileY * 32), frameWidth, frameHeight);
    sprite->flipX = placed.mirrored;
    return sprite;
}

// A Hud count: yellow digits over a dark outline, which sets them off from whatever part of the town
// lies behind them.
std::unique_ptr<platform::GlyphText> hudText(float x, float y, std::string text) {
    // Aligned left, so a count that grows from 9 to 10 spreads to the right and its start stays at
    // x.
    auto label = std::make_unique<OutlinedText>(x, y, World::P8_FONT32.get(), std::move(text), 0,
                                                platform::GlyphText::Align::Left);
    HudPiece::fixOnScreen(*label);
    return label;
}

platform::ParticleBurst::Settings coinShatterSettings() {
    platform::ParticleBurst::Settings settings;
    settings.bursts = 15;
    settings.particlesPerBurst = 15;
    settings.offset = {5, 14};
    settings.velocity = {-50, 80};
    settings.lifetime = {0.5f, 1.0f};
    settings.startColor = {0.4f, 0.3f, 0.0f, 1.0f, 0.8f, 0.2f};
    settings.endColor = {0.9f, 0.5f, 0.0f, 0.8f, 0.6f, 0.2f};
    // Alpha runs from 1 down to 0 over a particle's life, so the shards fade away instead of
    // vanishing at once.
    settings.startAlpha = 1;
    settings.endAlpha = 0;
    settings.blend = platform::BlendMode::Additive;
    return settings;
}

// The list must not be empty: back() and pop_back() on an empty vector are undefined. Both callers
// shuffle first, which makes the last spot a random one, and taking it from the end shifts no
// other element.
World::TilePosition takeLast(std::vector<World::TilePosition>& spots) {
    const World::TilePosition spot = spots.back();
    spots.pop_back();
    return spot;
}

BarrilRoto& addBarrel(sortedGroup& group, World::TilePosition spot) {
    return group.add(
        std::make_unique<BarrilRoto>(static_cast<unsigned>(spot.column), static_cast<unsigned>(spot.row)));
}

// The find lies on its barrel until the barrel breaks.
template <class Find>
void hideIn(sortedGroup& group, BarrilRoto& barrel, std::unique_ptr<Find> find) {
    find->placeAt(barrel.x, barrel.y);
    // The group owns the find; the barrel keeps just its address.
    barrel.item = &group.add(std::move(find));
}

// Clears a shared pointer only while it still names this level's own object. If a newer level has
// already put its own there, the comparison fails and that one stays.
template <class Pointer>
void forgetIfMine(Pointer*& holder, const void* mine) {
    if (holder == mine) {
        holder = nullptr;
    }
}

}  // namespace

// One grid for the class, not one for each level object: createItems() replaces it whenever a
// level is built. collisionWork() dereferences it without a check, so create() must have run
// before the first frame.
std::unique_ptr<platform::HashGrid> GameState::gemCollider_;

GameState::GameState() = default;

GameState::~GameState() {
    // The shared holders would point into this level once it is gone: they let go of it here, so a
    // lock of the Hud after the level has been left touches nothing.
    forgetIfMine(World::JOYSTICK, joystick_);
    forgetIfMine(World::MOCHILA, mochila);
    forgetIfMine(World::MAPA, mapaBtn_);
    forgetIfMine(World::GAMESTATE, this);
    if (GlobalData* data = GlobalData::GetInstance()) {
        // The GAMESTATE entry stands for all the others here: if another level has taken it over,
        // they are left alone too.
        if (data->GAMESTATE() == this) {
            data->setGAMESTATE(nullptr);
            data->setLevel(nullptr);
            data->setPLAYER(nullptr);
            data->setPALO_BTN(nullptr);
            data->setPALO_BRUNO(nullptr);
            data->setPALO_ITEM(nullptr);
            data->setCURRENT_FINALBOSS(nullptr);
        }
    }
}

// Without a background, or with one of no size, the bounds are a square of 64 * 32 = 2048 pixels a
// side, so neither the camera nor the collision grid is given an empty area.
platform::Rect GameState::levelBounds() const {
    const bool pictured =
        background_map != nullptr && background_map->width > 0 && background_map->height > 0;
    return pictured ? platform::Rect{0, 0, background_map->width, background_map->height}
                    : platform::Rect{0, 0, kLevelSide, kLevelSide};
}

// The order of the steps carries dependencies. createRalvo() and createControls() dereference the
// player, so createPlayer() comes before them, and it needs the sorted group. createCoinCounter()
// is placed from the energy bar that headBruno() makes. Members added later are painted over
// earlier ones, so moving a step also changes the picture.
void GameState::create() {
    engine().setFrameRate(kFrameRate);
    engine().setClearColor({0, 0, 0, 255});
    engine().services().runtime.useTouchPointInput();
    GlobalData* data = GlobalData::GetInstance();
    data->setGAMESTATE(this);
    data->setLevel(this);
    World::GAMESTATE = this;
    // These counters are shared and outlast a level, so each build sets them again.
    // createEnemyCounter() prints TOTAL_ENEMIES further down and needs it by then.
    World::ENEMIES_COLLECTED = 0;
    World::TOTAL_ENEMIES = 15;

    // The foreground and the coin label are made here but held back as local owners. They join the
    // screen after the sorted group, the foreground in addTownDecor(), so that both are painted
    // over the figures.
    auto foreground = createMap();
    auto coinLabel = createItems();
    TownProps::addFallenSoldiers(*this);
    sGroup_ = &add(std::make_unique<sortedGroup>());
    createPlayer();
    createRalvo();
    createEnemies();
    createSpanish();
    createRats();
    createMusketeers();
    voluntario = &TownProps::addTownsfolk(*sGroup_);
    createBarrels();
    TownProps::addBarrelCart(*sGroup_);
    TownProps::addSquare(*sGroup_);
    createStrayDog();
    addTownDecor(std::move(foreground));
    createDrowningSpot();
    initializeParticleEffects();
    coinText_ = &add(std::move(coinLabel));
    createEnemyCounter();
    headBruno();
    createControls();
    // The global data outlives a level, so what an earlier run may have left there is reset: no
    // boss yet, and the level not completed.
    data->setCURRENT_FINALBOSS(nullptr);
    data->setLEVEL_COMPLETE(false);
    createCoinCounter();
    setUpCamera();
    registerSounds();
    // The reactions are given the level itself, so they are set last, when its members are in
    // place.
    setReaction(LevelReactions(*this));
}

std::unique_ptr<platform::SheetSprite> GameState::createMap() {
    auto background = picture(Resource::LEVEL1_FULL, 0, 0);
    auto foreground = picture(Resource::LEVEL1_FG, 0, 0);
    // A collision map that cannot be read costs just the walls: collision_map_ is not assigned
    // here, and collisionWork() tests it before use.
    try {
        auto walls = levelMap().readAsset(engine().services().assets, engine().textures(),
                                          Resource::LEVEL1_COLLISION_JSON);
        // Painted first and covered by the background: the walls are never seen.
        walls->visible = false;
        collision_map_ = &add(std::move(walls));
    } catch (const MapError& error) {
        std::cerr << "level: " << error.what() << "; the town is built without walls\n";
    }
    background_map = &add(std::move(background));
    return foreground;
}

std::unique_ptr<platform::GlyphText> GameState::createItems() {
    monedas_ = &add(std::make_unique<platform::SceneGroup>());
    for (const World::TilePosition& tile : World::COINS_POSITIONS_LEVEL1) {
        monedas_->add(
            std::make_unique<Coin>(static_cast<unsigned>(tile.column), static_cast<unsigned>(tile.row)));
    }
    // Takes its area from the background, so createMap() must have added that already.
    gemCollider_ = std::make_unique<platform::HashGrid>(levelBounds(), 10, 10);
    auto coinLabel = std::make_unique<platform::GlyphText>(0, 0, World::P8_FONT32.get());

    auto items = std::make_unique<platform::SceneGroup>();
    // The upper end is size - 1, the last valid index: 3 for a table of 4. at() throws on an index
    // outside the table instead of reading past it.
    const World::TilePosition stickTile = World::PALO_POSITIONS_LEVEL1.at(static_cast<std::size_t>(
        util::randomBetween(0, static_cast<int>(World::PALO_POSITIONS_LEVEL1.size()) - 1)));
    // Besides its own tile the stick gets the whole table as a span, a view that copies nothing,
    // so the table has to outlive the stick.
    Palo_item& stick = items->add(std::make_unique<Palo_item>(
        stickTile.column, stickTile.row, std::span<const World::TilePosition>(World::PALO_POSITIONS_LEVEL1),
        this));
    GlobalData::GetInstance()->setPALO_ITEM(&stick);
    createTreasures(*items);
    items->add(std::make_unique<Almacen>(30, 8, 10, 10));
    createChests(*items);
    // Moving the owner of the group does not move the objects in it, so the stick's address stored
    // above stays valid.
    itemsGroup_ = &add(std::move(items));
    return coinLabel;
}

void GameState::createTreasures(platform::SceneGroup& items) {
    items::Inventory& inventory = items::Inventory::getInstance();
    for (const items::Treasure& treasure : items::Treasures::all()) {
        // A treasure without a pickup is not laid in the town and uses up no spot.
        if (treasure.pickup) {
            const World::TilePosition spot = getRandomItemPos();
            items.add(
                treasure.pickup->lay(static_cast<unsigned>(spot.column), static_cast<unsigned>(spot.row)));
        }
        // The boy's own phone is in his bag from the start.
        if (treasure.ownedFromStart) {
            // The item goes into the inventory first, because the two toggles address it by its
            // key.
            inventory.add(treasure.item.make());
            inventory.toggleState(treasure.key(), treasure.item.found);
            inventory.toggleState(treasure.key(), treasure.item.missing);
        }
    }
}

// Draws without putting back: the spot leaves tmpPos_, so each entry is handed out once. The list
// must hold at least as many spots as there are treasures with a pickup, or takeLast() would meet
// an empty one.
World::TilePosition GameState::getRandomItemPos() {
    World::swapShuffle(tmpPos_);
    return takeLast(tmpPos_);
}

void GameState::createChests(platform::SceneGroup& items) {
    for (const World::TilePosition& tile : World::COFRES_LEVEL1) {
        items.add(
            std::make_unique<Cofre>(static_cast<unsigned>(tile.column), static_cast<unsigned>(tile.row)));
    }
}

void GameState::createPlayer() {
    // The group owns the player. This bare pointer is what the dog, the camera, the controls and
    // the collision work use afterwards.
    player_ = &sGroup_->add(std::make_unique<Bruno>(29, 40));
    player_->velocity = {0, 0};
    player_->acceleration = {0, 0};
    GlobalData::GetInstance()->setPLAYER(player_);
    sGroup_->add(std::make_unique<Hit>(0, 0));
}

void GameState::createEnemies() {
    // Room for the table's soldiers and the three below, so the vector does not reallocate while
    // it is filled.
    enemies_.reserve(World::ENEMIES_POSITIONS_LEVEL1.size() + 3);
    for (const World::TilePosition& tile : World::ENEMIES_POSITIONS_LEVEL1) {
        addEnemy(static_cast<unsigned>(tile.column), static_cast<unsigned>(tile.row));
    }
    // And three more beyond the table.
    addEnemy(32, 56);
    addEnemy(33, 56);
    addEnemy(33, 59);
}

void GameState::addEnemy(unsigned tileX, unsigned tileY) {
    Enemy& soldier = sGroup_->add(std::make_unique<Enemy>(tileX, tileY));
    // The squares are members of the level after the sorted group, so they run after the entities.
    add(std::make_unique<Enemy_area>(0, 0, soldier));
    // The sorted group owns the soldier and enemies_ lists him by address, so an entry is good
    // only while the group keeps him.
    enemies_.push_back(&soldier);
}

void GameState::createMusketeers() {
    Spanish_fire& east = sGroup_->add(std::make_unique<Spanish_fire>(58, 40));
    east.flipX = true;
    // This is the group itself and not a list taken now, so figures added later, such as the
    // barrels, are in it too.
    east.targets = sGroup_;
    Spanish_fire& west = sGroup_->add(std::make_unique<Spanish_fire>(2, 33));
    west.targets = sGroup_;
}

void GameState::createRalvo() {
    auto dog = std::make_unique<Ralvo>(*player_);
    dog->current_state = Ralvo::kNormal;
    ralvo_ = &sGroup_->add(std::move(dog));
}

void GameState::createRats() {
    for (const World::RatRun& run : World::RATS_POSITIONS_LEVEL1) {
        const auto column = static_cast<unsigned>(run.column);
        const auto row = static_cast<unsigned>(run.row);
        const auto end = static_cast<unsigned>(run.end);
        // RataV derives from RataH, which lets both branches meet in one reference. Any direction
        // other than "horizontal" gives a RataV.
        RataH& rat = run.direction == "horizontal" ? sGroup_->add(std::make_unique<RataH>(column, row, end))
                                                   : sGroup_->add(std::make_unique<RataV>(column, row, end));
        rat.STATE = RataH::kWaiting;
    }
}

void GameState::createStrayDog() {
    sGroup_->add(std::make_unique<Perraco>(21, 30, 24, 30));
}

void GameState::createDrowningSpot() {
    add(std::make_unique<Bruno_hunde>(45, 49, -25, 10));
}

void GameState::createSpanish() {
    for (const World::TilePosition& tile : World::SPANISH_POSITIONS_LEVEL1) {
        Spanish& ally = sGroup_->add(std::make_unique<Spanish>(tile.column, tile.row));
        ally.scale = {1.1f, 1.1f};
    }
}

void GameState::createBarrels() {
    // Works on a copy, so that shuffling and taking spots leave the shared table whole for the
    // next level.
    std::vector<World::TilePosition> spots = World::deepCopy(World::BARRILES_ROTOS_LEVEL1);
    World::swapShuffle(spots);
    // Each call takes its spot off the list, so the three barrels with finds stand on three
    // different entries. The table needs at least three.
    BarrilRoto& mapBarrel = addBarrel(*sGroup_, takeLast(spots));
    BarrilRoto& keysBarrel = addBarrel(*sGroup_, takeLast(spots));
    BarrilRoto& manBarrel = addBarrel(*sGroup_, takeLast(spots));

    items::Inventory& inventory = items::Inventory::getInstance();
    hideIn(*sGroup_, mapBarrel, std::make_unique<Mapa_item>());
    // The inventory's entry is a separate object from the pickup, and is made while the pickup
    // still lies hidden in its barrel. The keys below are handled the same way.
    inventory.add(items::GameObject::make<items::Mapa>());
    hideIn(*sGroup_, keysBarrel, std::make_unique<Llave_item>());
    inventory.add(items::GameObject::make<items::Llave>());
    hideIn(*sGroup_, manBarrel, std::make_unique<Fulano_item>());

    // The first spot left stays bare: 10 barrels stand on the 11 spots.
    for (std::size_t i = 1; i < spots.size(); ++i) {
        // Of 11 spots the three barrels above leave 8, and indexes 1 to 7 add seven more, which
        // makes the ten. With one spot left or none, the loop adds nothing.
        addBarrel(*sGroup_, spots[i]);
    }
}

void GameState::addTownDecor(std::unique_ptr<platform::SheetSprite> foreground) {
    auto flag = mapSprite(kFlag, 20, 60);
    // Frames 0 to 27 in order; at 8 frames a second one wave of the flag lasts 3.5 seconds.
    std::vector<int> waving(28);
    for (int frame = 0; frame < 28; ++frame) {
        waving[static_cast<std::size_t>(frame)] = frame;
    }
    flag->addAnimation("hondea", waving, 8, true);
    flag->play("hondea");
    add(std::move(flag));
    // Added after the sorted group, so roofs and the like cover the figures. The artillery, boats
    // and waves come later still and are painted over it.
    tops_map_ = &add(std::move(foreground));
    TownProps::addArtillery(*this);
    for (const MapSprite& placed : kBoats) {
        auto boat = mapSprite(placed, 179, 130);
        boat->addAnimation("float", {0, 1, 2}, 10, true);
        boat->play("float");
        add(std::move(boat));
    }
    TownProps::addWaves(*this);
}

void GameState::initializeParticleEffects() {
    particles_ = &add(std::make_unique<platform::SceneGroup>());
    coinShatter_ = &particles_->add(
        std::make_unique<platform::ParticleBurst>("coin-shatter", LevelTextures::get(Resource::COIN_PARTICLE),
                                                  coinShatterSettings(), GlobalData::runRandom()));
}

void GameState::emitParticles(std::string_view name, float x, float y) {
    // There is a single effect: another name, or a call made before the effect exists, does
    // nothing and reports nothing.
    if (coinShatter_ != nullptr && coinShatter_->name() == name) {
        coinShatter_->emit(x, y);
    }
}

void GameState::createEnemyCounter() {
    const auto ratio = static_cast<float>(GlobalData::GetInstance()->SCREEN_RATIO());
    // Measured from the right edge: on a screen 800 wide the icon stands at 680 and the count, 40
    // further left, at 640.
    const auto iconX = static_cast<float>(engine().screenWidth() - 120);
    auto icon = HudPiece::sprite(Resource::ICO_ENEMY, iconX, 5);
    icon->scale = {ratio, ratio};
    enemy_ico_ = &add(std::move(icon));
    enemiesText_ = &add(hudText(iconX - 40, 25, kYellow + std::to_string(World::TOTAL_ENEMIES)));
}

void GameState::headBruno() {
    const auto ratio = static_cast<float>(GlobalData::GetInstance()->SCREEN_RATIO());
    auto head = HudPiece::sprite(Resource::ICO_BRUNO, 10, 10, 54, 55);
    head->scale = {ratio, ratio};
    head->addAnimation("great", {0}, 0, false);
    // Three frames at 2 a second: played through, it lasts a second and a half and ends on frame
    // 5, the same face as "bad".
    head->addAnimation("hit", {5, 1, 5}, 2, false);
    head->addAnimation("worst", {2}, 0, false);
    head->addAnimation("dead", {3}, 0, false);
    head->addAnimation("normal", {4}, 0, false);
    head->addAnimation("bad", {5}, 0, false);
    head->play("normal");
    head_ico = &add(std::move(head));

    // The head's margin of 10, its frame of 54 and a gap of 5 make 69, which scaled by 1.65 puts
    // the bar at 113.85.
    auto bar = HudPiece::sprite(Resource::ENERGY_BAR, (10 + 54 + 5) * kEnergyBarScale, 10, 8, 55);
    bar->scale = {kEnergyBarScale, kEnergyBarScale};
    for (int step = 0; step <= 10; ++step) {
        // One still frame for each tenth of energy, named by the value left: step 0 is "100", step
        // 3 is "70" and step 10 is "0". Whoever plays one has to pass a multiple of ten as its
        // name.
        bar->addAnimation(std::to_string(100 - 10 * step), {step}, 0, false);
    }
    bar->play("100");
    energyBar = &add(std::move(bar));
}

void GameState::createControls() {
    GlobalData* data = GlobalData::GetInstance();
    const auto screenW = static_cast<float>(data->WIDTH());
    const auto screenH = static_cast<float>(data->HEIGHT());
    const auto scale = static_cast<float>(util::scaleFactor());
    controlsGroup_ = &add(std::make_unique<platform::SceneGroup>());
    HudPiece::fixOnScreen(*controlsGroup_);

    joystick_ = &controlsGroup_->add(std::make_unique<Controller>());
    joystick_->setKnobOffset(kJoystickDeadZone);
    // Captures nothing and looks the player up at each call, so once the holder has been cleared
    // it finds null and does nothing.
    joystick_->onSteer = [] {
        Bruno* player = GlobalData::GetInstance()->PLAYER();
        if (player != nullptr && player->HITTING) {
            player->loadWalk();
        }
    };
    // Placed by the joystick's own height: one 120 high on a screen of 480 gets y = 480 - (120 +
    // 30) = 330.
    joystick_->move(kControlMargin, screenH - (joystick_->Joy().height + kControlMargin));
    World::JOYSTICK = joystick_;

    paloBtn_ = &controlsGroup_->add(std::make_unique<Palo_btn>(0, 0));
    // The place depends on the button's width and height, so it is made at the origin first and
    // moved once they can be read.
    paloBtn_->placeAt(screenW - (paloBtn_->width + kControlMargin), screenH - (paloBtn_->height + 150));
    data->setPALO_BTN(paloBtn_);

    mochila = &controlsGroup_->add(std::make_unique<Inventario_btn>());
    mochila->placeAt(screenW - (mochila->width + 140 * scale), screenH - (mochila->height + kControlMargin));
    World::MOCHILA = mochila;
    // A factory and not a ready screen, so each call makes a new inventory screen and hands over
    // its ownership.
    mochila->opens = [] { return std::make_unique<InventoryState>(); };

    mapaBtn_ = &controlsGroup_->add(std::make_unique<Mapa_btn>());
    // Takes its column from the stick button and its row from the bag, so both must have been
    // placed already.
    mapaBtn_->placeAt(paloBtn_->x, mochila->y);
    World::MAPA = mapaBtn_;
    mapaBtn_->opens = [] { return std::make_unique<MapaState>(); };

    // Made after the stick button, whose signal it listens to.
    Palo_bruno& overlay = sGroup_->add(std::make_unique<Palo_bruno>(0, 0));
    overlay.placeAt(player_->centre().x, player_->centre().y);
    data->setPALO_BRUNO(&overlay);
}

void GameState::createCoinCounter() {
    const auto ratio = static_cast<float>(GlobalData::GetInstance()->SCREEN_RATIO());
    // 8 is the width of the bar's frame and 20 the gap after it: with the bar at 113.85 the icon
    // stands at 141.85.
    auto icon = HudPiece::sprite(Resource::ICO_COIN, energyBar->x + 8 + 20, 5);
    icon->scale = {ratio, ratio};
    coin_ico_ = &add(std::move(icon));
    // The count starts from the icon's own width, so it moves along if the picture changes.
    coinsText_ = &add(hudText(coin_ico_->x + coin_ico_->width + 40, 25, "0"));
}

void GameState::setUpCamera() {
    platform::ViewCamera& camera = engine().camera();
    camera.follow(player_);
    camera.setBounds(levelBounds());
    camera.setZoom(util::scaleFactor());
}

void GameState::registerSounds() {
    // The ambience is among the sounds added here, so this comes before playing it. destroy()
    // stops it by the same name.
    LevelSounds::add(kLevelSounds);
    kovl::SoundManager::play(kAmbience);
}

void GameState::hideCoin() {
    if (coinText_ != nullptr) {
        // The label stays a member, empty and unseen, whereas removeCoinLabel() takes it off the
        // screen.
        coinText_->setText("");
        coinText_->visible = false;
    }
}

void GameState::removeCoinLabel() {
    if (coinText_ != nullptr) {
        remove(*coinText_);
        // With the pointer cleared, a second call or a later hideCoin() finds null and does
        // nothing.
        coinText_ = nullptr;
    }
}

void GameState::createMapFinal() {
    try {
        // Unlike the town's walls, these are not added to the screen: finalWalls_ owns them and
        // they serve the collision test alone, so they are neither updated nor painted with the
        // members.
        finalWalls_ = levelMap().readAsset(engine().services().assets, engine().textures(),
                                           Resource_lv1::LEVEL1_COLLISION_JSON_FINAL);
        // Reached only when the reading worked. A MapError leaves before both assignments, so
        // collision_map_ still points at the walls in use until then.
        collision_map_ = finalWalls_.get();
    } catch (const MapError& error) {
        std::cerr << "level: " << error.what() << "; the boss stage keeps the town's walls\n";
    }
}

void GameState::headBully() {
    if (enemy_ico_ != nullptr) {
        remove(*enemy_ico_);
        enemy_ico_ = nullptr;
    }
    if (enemiesText_ != nullptr) {
        remove(*enemiesText_);
        // The null matters: updateHudTexts() tests this pointer in each frame and would otherwise
        // write to a label that has been removed.
        enemiesText_ = nullptr;
    }
    const auto ratio = static_cast<float>(GlobalData::GetInstance()->SCREEN_RATIO());
    auto icon = HudPiece::sprite(Resource_lv1::BULLY_ICO, static_cast<float>(engine().screenWidth() - 110),
                                 10, 71, 55);
    icon->scale = {ratio, ratio};
    bully_ico = &add(std::move(icon));

    // The boss's bar uses the same names as Bruno's, "100" down to "0" in tens. On a screen 800
    // wide his icon stands at 690 and the bar at 670.
    auto bar = HudPiece::sprite(Resource_lv1::BULLY_BAR, bully_ico->x - 20, 10, 11, 58);
    bar->scale = {kEnergyBarScale, kEnergyBarScale};
    for (int step = 0; step <= 10; ++step) {
        bar->addAnimation(std::to_string(100 - 10 * step), {step}, 0, false);
    }
    bar->play("100");
    bullyEnergyBar = &add(std::move(bar));
}

void GameState::update(double elapsed) {
    // Once destroy() has run, the members get no more updates from here and the Hud keeps its last
    // figures.
    if (ended_) {
        return;
    }
    updateHudTexts();
    updateHeadFace();
    // Looked at before the members run, so the stage begins between two rounds of their updates
    // and not in the midst of one.
    if (BossStage::due(*this)) {
        BossStage(*this).begin();
    }
    Screen::update(elapsed);
    // Comes after the members have moved, so collisions are judged by this frame's positions.
    collisionWork();
    showHelpOnce();
}

void GameState::updateHudTexts() {
    // Compared with the number last shown, so a text is built again only when its count has
    // changed.
    if (World::COINS_COLLECTED != shownCoins_) {
        shownCoins_ = World::COINS_COLLECTED;
        coinsText_->setText(kYellow + std::to_string(shownCoins_));
    }
    if (enemiesText_ != nullptr && World::TOTAL_ENEMIES != shownEnemies_) {
        shownEnemies_ = World::TOTAL_ENEMIES;
        enemiesText_->setText(kYellow + std::to_string(shownEnemies_));
    }
}

void GameState::updateHeadFace() {
    const int energy = player_->ENERGY;
    if (energy > 90) {
        head_ico->play("normal");
    } else if (energy > 70 && energy < 90) {
        head_ico->play("bad");
    } else if (energy > 50 && energy < 70) {
        head_ico->play("worst");
    } else if (energy < 25) {
        head_ico->play("dead");
    }
}

void GameState::collisionWork() {
    // One guard for the whole of it: an error drops the rest of this frame's collision work, and the
    // next frame runs it again from the start.
    try {
        // The walls come first, so the overlap test below sees the positions this one leaves
        // behind.
        if (collision_map_ != nullptr) {
            platform::CollideTest::run(*sGroup_, *collision_map_);
        }
        if (reaction_) {
            // The group is passed twice so that its members are tested against one another.
            // Without a reaction there would be nothing to tell, and the test is skipped.
            platform::OverlapTest(*gemCollider_).run(*sGroup_, *sGroup_, reaction_);
        }
        // The coins are in a group of their own outside the sorted one, so they need this separate
        // test, which is run for the player alone.
        platform::CollideTest(*gemCollider_).run(*player_, *monedas_, reaction_);
    } catch (...) {
    }
}

void GameState::showHelpOnce() {
    // ended_ is asked again although update() began with it, because destroy() may have been
    // called during this very frame, and the help must not land on top of the results.
    if (firstInfo_ || ended_) {
        return;
    }
    // The help comes at the end of the first full frame, and the flag keeps later frames from
    // pushing it again.
    firstInfo_ = true;
    engine().screens().push(std::make_unique<PopupState>(true));
}

void GameState::showMessage(const std::string& text) {
    PopupState::show(engine().screens(), text);
}

void GameState::destroy() {
    if (ended_) {
        return;
    }
    // Set before the rest, so a second call returns at once and pushes no second results screen.
    ended_ = true;
    kovl::SoundManager::stop(kAmbience);
    // The level stays beneath, frozen, until the results screen leaves it.
    engine().screens().push(std::make_unique<FinalPopupState>());
    engine().camera().fadeIn(1.0);
}

void GameState::dispose() {
    // The controls are made late in create(), so each may still be null here. They stop listening
    // before Screen::dispose() goes to work on the screen, so no signal reaches a control during
    // or after that.
    if (joystick_ != nullptr) {
        joystick_->stopListening();
    }
    if (mochila != nullptr) {
        mochila->stopListening();
    }
    if (mapaBtn_ != nullptr) {
        mapaBtn_->stopListening();
    }
    if (paloBtn_ != nullptr) {
        paloBtn_->stopListening();
    }
    Screen::dispose();
}
