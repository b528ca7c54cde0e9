/*
 * Turns tables of tiles, offsets and pictures into scene objects and adds them to the group or
 * screen the caller passes. Plain decor goes through one helper that builds an Npc, while entities
 * with behaviour of their own are constructed directly. The new objects are handed over as unique
 * pointers, so the container owns them, and the references kept here serve only to adjust an
 * object after adding it or to return it.
 */
#include "src/Entities/props/TownProps.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/SceneGroup.h"
#include "platform/scene/Screen.h"
#include "src/Entities/props/Canyon.h"
#include "src/Entities/props/CarroBarriles.h"
#include "src/Entities/props/Fuente.h"
#include "src/Entities/props/Npc.h"
#include "src/Entities/props/Ola.h"
#include "src/Entities/townsfolk/Asustado.h"
#include "src/Entities/townsfolk/Carpintero_item.h"
#include "src/Entities/townsfolk/Voluntario.h"
#include "src/World.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"

namespace {

using resource::Resource;
using resource::Resource_lv1;

// One piece of decor: its tile, the pixels it stands off it, its picture and frame size.
struct Decor {
    unsigned tileX;
    unsigned tileY;
    // Added to the position after construction, as Npc takes no offsets: negative values go left
    // and up.
    int offsetX;
    int offsetY;
    const resource::Asset* picture;
    // A frame size of 0 by 0 makes the whole picture one frame, as for the trees and barrel stacks
    // below.
    unsigned frameWidth;
    unsigned frameHeight;
};

// A townsman at his work: decor with a looped animation "move" of its own.
struct Worker {
    Decor decor;
    std::vector<int> frames;
    // Frames a second. Repeated entries in the list hold a pose: three 0s at 15 a second show
    // frame 0 for 0.2 seconds.
    double rate;
};

constexpr std::array<Decor, 5> kFallenSoldiers{{
    {61, 13, 0, 0, &Resource_lv1::INGLES_MUERTO_1, 41, 24},
    {62, 7, 0, 0, &Resource_lv1::INGLES_MUERTO_2, 28, 34},
    {46, 48, 0, 0, &Resource_lv1::INGLES_MUERTO_1, 41, 24},
    {43, 46, 0, 0, &Resource_lv1::INGLES_MUERTO_2, 28, 34},
    {36, 17, 0, 0, &Resource_lv1::INGLES_MUERTO_2, 28, 34},
}};

constexpr Decor kProps{23, 38, 0, 0, &Resource_lv1::LEVEL1_PROPS, 70, 57};
// Offsets may exceed a tile: the second front stands 105 pixels, over three tiles of 32, below the
// row it names.
constexpr std::array<Decor, 2> kStreetFronts{{
    {26, 28, 4, -16, &Resource_lv1::FRONTAL, 259, 52},
    {39, 37, -55, 105, &Resource_lv1::ALAMEDA, 857, 278},
}};
constexpr Decor kOxCart{15, 30, 0, 0, &Resource_lv1::BUEYES1, 161, 97};
constexpr Decor kMirroredOxCart{58, 34, 0, 0, &Resource_lv1::BUEYES1, 161, 97};
constexpr float kOxCartScale = 0.8f;
constexpr std::array<Decor, 2> kBarrelStacks{{
    {52, 43, 0, 0, &Resource_lv1::BARRILES1, 0, 0},
    {5, 37, 0, 0, &Resource_lv1::BARRILES2, 0, 0},
}};
constexpr std::array<Decor, 7> kSquare{{
    {47, 12, 0, 0, &Resource::LEVEL1_TREE, 0, 0},
    {54, 12, 0, 0, &Resource::LEVEL1_TREE, 0, 0},
    {43, 38, 0, 0, &Resource::LEVEL1_TREES, 0, 0},
    {43, 41, 0, 0, &Resource::LEVEL1_TREES, 0, 0},
    {18, 36, -16, -16, &Resource::LEVEL1_MURO, 0, 0},
    {20, 31, 0, 0, &Resource::LEVEL1_TORRE, 0, 0},
    {20, 19, 0, 0, &Resource::LEVEL1_CRUZ, 0, 0},
}};

// Built on the first call and kept for the rest of the program, because the frame lists are
// vectors and cannot sit in a constexpr table like the others. Callers get a reference to the one
// list.
const std::vector<Worker>& workers() {
    static const std::vector<Worker> list{
        {{34, 41, 0, 0, &Resource_lv1::LEVEL1_ROZADORES, 145, 95},
         {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1},
         15},
        {{36, 46, 0, 0, &Resource_lv1::LEVEL1_ROZADOR1, 70, 59}, {0, 1}, 5},
        {{32, 39, 0, 0, &Resource_lv1::LEVEL1_ROZADOR2, 36, 66}, {0, 1}, 4},
        {{37, 38, 0, 0, &Resource_lv1::LEVEL1_ROZADORPAIR, 65, 71}, {0, 1}, 6},
        {{35, 16, 0, 0, &Resource_lv1::LEVEL1_ROZADOR2, 36, 66}, {0, 1}, 4},
    };
    return list;
}

constexpr unsigned kBurningWidth = 48;
constexpr unsigned kBurningHeight = 107;

// The Npc is first built at its tile, then moved by the offsets. The entry {26, 28, 4, -16} ends 4
// pixels right of and 16 above where the constructor put it. With an empty frame list no "anim" is
// made and the piece stays still.
std::unique_ptr<Npc> decor(const Decor& placed, std::vector<int> frames = {}) {
    auto npc = std::make_unique<Npc>(placed.tileX, placed.tileY, *placed.picture, placed.frameWidth,
                                     placed.frameHeight, std::move(frames));
    npc->placeAt(npc->x + static_cast<float>(placed.offsetX), npc->y + static_cast<float>(placed.offsetY));
    return npc;
}

void addOxCarts(platform::SceneGroup& sorted) {
    Npc& cart = sorted.add(decor(kOxCart));
    cart.scale = {kOxCartScale, kOxCartScale};
    // Replaces the lower-half box of this cart alone. With no offsets given, the 46 pixel box
    // starts at the frame's top; the mirrored cart keeps the default, 48 high and 48 down.
    cart.bounds(161, 46);
    Npc& mirrored = sorted.add(decor(kMirroredOxCart));
    mirrored.scale = {kOxCartScale, kOxCartScale};
    mirrored.flipX = true;
}

void addWorkers(platform::SceneGroup& sorted) {
    for (const Worker& worker : workers()) {
        Npc& npc = sorted.add(decor(worker.decor));
        // Added here and not through decor(), whose frames would run as "anim" at Npc's fixed 12 a
        // second. Each worker needs his own rate.
        npc.addAnimation("move", worker.frames, worker.rate, true);
        npc.play("move");
    }
}

// The tiles come from World's table, so moving a burning barrel means changing that table. Four
// frames at Npc's 12 a second loop three times a second.
void addBurningBarrels(platform::SceneGroup& sorted) {
    for (const World::TilePosition& tile : World::BARRILES_ARDIENDO_LEVEL1) {
        sorted.add(std::make_unique<Npc>(static_cast<unsigned>(tile.column), static_cast<unsigned>(tile.row),
                                         Resource::LEVEL1_BARRILARDE, kBurningWidth, kBurningHeight,
                                         std::vector<int>{0, 1, 2, 3}));
    }
}

}  // namespace

void TownProps::addFallenSoldiers(platform::Screen& level) {
    for (const Decor& soldier : kFallenSoldiers) {
        level.add(decor(soldier));
    }
}

Voluntario& TownProps::addTownsfolk(platform::SceneGroup& sorted) {
    sorted.add(decor(kProps));
    // The reference stays good after the later additions, as the object lives on the heap and only
    // its pointer was handed over.
    Voluntario& volunteer = sorted.add(std::make_unique<Voluntario>(16, 21, 0, 12));
    sorted.add(std::make_unique<Carpintero_item>(30, 10, 0, 30));
    for (const Decor& front : kStreetFronts) {
        sorted.add(decor(front));
    }
    addOxCarts(sorted);
    addWorkers(sorted);
    for (const Decor& stack : kBarrelStacks) {
        sorted.add(decor(stack));
    }
    sorted.add(std::make_unique<Asustado>(17, 35, 63, 35));
    sorted.add(std::make_unique<Asustado>(27, 18, 0, 18));
    addBurningBarrels(sorted);
    return volunteer;
}

void TownProps::addSquare(platform::SceneGroup& sorted) {
    for (const Decor& piece : kSquare) {
        sorted.add(decor(piece));
    }
    // Unlike the decor, the fountain takes its offsets in its constructor.
    sorted.add(std::make_unique<Fuente>(20, 25, -10, 8));
}

void TownProps::addBarrelCart(platform::SceneGroup& sorted) {
    // The offsets are whole tiles of 32: the cart stands one tile left of and two above tile (56,
    // 5).
    sorted.add(std::make_unique<CarroBarriles>(56, 5, -32, -64));
}

void TownProps::addArtillery(platform::Screen& level) {
    Canyon& crew = level.add(std::make_unique<Canyon>(30, 46));
    crew.scale = {1.1f, 1.1f};
}

void TownProps::addWaves(platform::Screen& level) {
    Ola& wave = level.add(std::make_unique<Ola>(45, 49, 0, 40));
    wave.angle = 45;
    // In pixels the waves start at 45 * 32 = 1440 and 44 * 32 - 10 = 1398, which is 42 apart, one
    // frame width, so the mirrored one continues the first to the left.
    Ola& mirrored = level.add(std::make_unique<Ola>(44, 49, -10, 30));
    mirrored.angle = 40;
    mirrored.flipX = true;
}
