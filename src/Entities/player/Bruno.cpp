/*
 * Steers the player: each frame the joystick code goes through Facing, which yields a step or a
 * standing pose, and that becomes velocity and animation before the entity moves. hit lowers the
 * energy and starts the hurt time, showHurt spends that time, and checkHealth turns zero energy
 * into death, whose animation ends the level through onDie. The poses have the same names on both
 * sheets, so the walking code need not know which is loaded; hasPalo records which one it is.
 */
#include "src/Entities/player/Bruno.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"
#include "src/Entities/hud/Controller.h"
#include "src/Entities/level/LevelServices.h"
#include "src/Entities/level/LevelSounds.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/World.h"
#include "src/items/Palo.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource.h"
#include "src/resource/SoundNameTable.h"

namespace {

constexpr int kFrameWidth = 32;
constexpr int kFrameHeight = 44;
// The 20 x 2 hitbox at the feet: the frame is drawn 6 pixels left of and 42 above it.
constexpr float kBoxWidth = 20;
constexpr float kBoxHeight = 2;
constexpr float kBoxOffsetX = 6;
constexpr float kBoxOffsetY = 42;

constexpr platform::Color kWhite{255, 255, 255, 255};
constexpr platform::Color kHurtTint{255, 77, 77, 255};

const std::string kStandDown = "bruno_stand_down";
const std::string kDie = "die";
const std::string kGolpeado = "golpeado";

// One animation of the player, with its frames on the plain sheet and on the stick sheet.
struct PlayerAnimation {
    std::string_view name;
    std::span<const int> plain;
    std::span<const int> stick;
    double rate;
    bool looped;
};

// Most stick frames are the plain ones plus one, as 2 becomes 3 for standing down. walk_left puts
// plain frame 14 before 13, and die has its own lists: 9 plain frames take 1.125 seconds at 8 a
// second, 7 stick frames 0.875.
constexpr int kStandDownPlain[] = {2}, kStandDownStick[] = {3};
constexpr int kStandDownLeftPlain[] = {3}, kStandDownLeftStick[] = {4};
constexpr int kStandLeftPlain[] = {4}, kStandLeftStick[] = {5};
constexpr int kStandUpPlain[] = {5}, kStandUpStick[] = {6};
constexpr int kStandUpLeftPlain[] = {6}, kStandUpLeftStick[] = {7};
constexpr int kWalkDownPlain[] = {7, 8}, kWalkDownStick[] = {8, 9};
constexpr int kWalkDownLeftPlain[] = {9, 10}, kWalkDownLeftStick[] = {10, 11};
constexpr int kWalkLeftPlain[] = {11, 12, 14, 13}, kWalkLeftStick[] = {12, 13, 14, 15};
constexpr int kWalkUpPlain[] = {15, 16}, kWalkUpStick[] = {16, 17};
constexpr int kWalkUpLeftPlain[] = {17, 18}, kWalkUpLeftStick[] = {18, 19};
constexpr int kDiePlain[] = {11, 0, 0, 0, 1, 1, 1, 1, 1}, kDieStick[] = {0, 0, 1, 1, 2, 2, 2};

constexpr std::array<PlayerAnimation, 11> kAnimations{{
    {"bruno_stand_down", kStandDownPlain, kStandDownStick, 4, false},
    {"bruno_stand_down_left", kStandDownLeftPlain, kStandDownLeftStick, 1, false},
    {"bruno_stand_left", kStandLeftPlain, kStandLeftStick, 1, false},
    {"bruno_stand_up", kStandUpPlain, kStandUpStick, 1, false},
    {"bruno_stand_up_left", kStandUpLeftPlain, kStandUpLeftStick, 1, false},
    {"walk_down", kWalkDownPlain, kWalkDownStick, 8, true},
    {"walk_down_left", kWalkDownLeftPlain, kWalkDownLeftStick, 8, true},
    {"walk_left", kWalkLeftPlain, kWalkLeftStick, 15, true},
    {"walk_up", kWalkUpPlain, kWalkUpStick, 8, true},
    {"walk_up_left", kWalkUpLeftPlain, kWalkUpLeftStick, 8, true},
    {"die", kDiePlain, kDieStick, 8, false},
}};

// The names follow the order of Heading, whose value is the index: Up is 3 and gives "walk_up". A
// new heading needs an entry here and in standAnimation.
const std::string& walkAnimation(Heading heading) {
    static const std::array<std::string, 5> names{"walk_down", "walk_down_left", "walk_left", "walk_up",
                                                  "walk_up_left"};
    return names[static_cast<std::size_t>(heading)];
}

const std::string& standAnimation(Heading heading) {
    static const std::array<std::string, 5> names{"bruno_stand_down", "bruno_stand_down_left",
                                                  "bruno_stand_left", "bruno_stand_up",
                                                  "bruno_stand_up_left"};
    return names[static_cast<std::size_t>(heading)];
}

// The energy bar's animation for an energy: "100", "90", ... "0".
const std::string& energyAnimation(int energy) {
    static const std::array<std::string, 11> names{"0",  "10", "20", "30", "40", "50",
                                                   "60", "70", "80", "90", "100"};
    // Clamped first so the index stays within 0 to 10; the division rounds down, so 95 shows "90"
    // and anything below 10 shows "0".
    return names[static_cast<std::size_t>(std::clamp(energy, 0, Bruno::kFullEnergy) / 10)];
}

bool ownsStick() {
    return items::Inventory::getInstance().status(items::Palo::KEY, items::Palo::FOUND);
}

}  // namespace

Bruno::Bruno(unsigned tileX, unsigned tileY, int offsetX, int offsetY)
    : Entity(tileX, tileY, offsetX, offsetY, kFrameWidth, kFrameHeight) {
    // Makes a first idle frame yield the standing-down pose; with no flag set, stand would yield
    // none.
    facing.isDown = true;
    acceleration = {0, 0};
    velocity = {0, 0};
    // Copied once: raising speed later needs this limit raised too.
    maxVelocity = {static_cast<float>(speed), static_cast<float>(speed)};
    loadSheetFor(false);
    LevelSounds::add(resource::SoundNameTable::HIT_BRUNO);
    LevelSounds::add(resource::SoundNameTable::DEAD_BRUNO);
}

void Bruno::update(double elapsed) {
    // The sheet comes first because loading one ends by playing the standing-down pose, which
    // walkOrStand can then replace in the same frame.
    matchSheetToStick();
    if (living) {
        walkOrStand();
        showHurt(elapsed);
    }
    Entity::update(elapsed);
    checkHealth();
}

void Bruno::hit(const platform::SceneObject&) {
    if (HITTING) {
        return;
    }
    kovl::SoundManager::play("HIT_BRUNO");
    hurtTimer = kGraceSeconds;
    // Stops at 0, so a blow at 5 leaves 0, not -5. Death itself waits for the next checkHealth.
    ENERGY = std::max(0, ENERGY - kBlowDamage);
    showEnergy();
}

void Bruno::loadWalk() {
    loadSheetFor(false);
    HITTING = false;
    hasPalo = false;
}

void Bruno::onDie() {
    if (LevelServices* level = LevelServices::running()) {
        level->destroy();
    }
}

void Bruno::loadSheetFor(bool withStick) {
    loadPicture(withStick ? resource::Resource::PLAYER_MANCO : resource::Resource::PLAYER);
    setHitbox(kBoxWidth, kBoxHeight, kBoxOffsetX, kBoxOffsetY);
    const LevelServices* level = LevelServices::running();
    const platform::SheetSprite* picture = level != nullptr ? level->backgroundMap() : nullptr;
    // A level picture that failed to load has no size; bounding him to it would pin him to a corner.
    if (picture != nullptr && picture->width > 0 && picture->height > 0) {
        worldBounds = platform::Rect{0, 0, picture->width, picture->height};
    }
    // The old animations hold frame numbers of the other sheet, so they are dropped before the
    // same names are added again.
    clearAnimations();
    for (const PlayerAnimation& animation : kAnimations) {
        std::span<const int> frames = withStick ? animation.stick : animation.plain;
        Callback onEnd;
        if (animation.name == kDie) {
            onEnd = [this] { onDie(); };
        }
        addAnimation(std::string(animation.name), std::vector<int>(frames.begin(), frames.end()),
                     animation.rate, animation.looped, std::move(onEnd));
    }
    play(kStandDown);
}

void Bruno::matchSheetToStick() {
    const bool owned = ownsStick();
    // Loads only when ownership and hasPalo differ, as each load rebuilds the animations. Losing
    // the stick goes through loadWalk, which also ends the stance.
    if (owned && !hasPalo) {
        loadSheetFor(true);
        hasPalo = true;
    } else if (!owned && hasPalo) {
        loadWalk();
    }
}

void Bruno::walkOrStand() {
    const std::string_view code = World::JOYSTICK != nullptr ? World::JOYSTICK->STATE : ControlInfo::IDLE_DIR;
    if (const std::optional<Stride> stride = facing.walk(code)) {
        // Both factors become float before multiplying: speed is unsigned, so an int -1 times 100
        // would wrap to a huge positive number.
        velocity = {static_cast<float>(stride->dx) * static_cast<float>(speed),
                    static_cast<float>(stride->dy) * static_cast<float>(speed)};
        play(walkAnimation(stride->heading));
        if (stride->mirrored) {
            flipX = *stride->mirrored;
        }
        return;
    }
    // stand clears the flags, so only the first idle frame picks a pose; later ones get none and
    // leave it showing.
    if (const std::optional<Heading> heading = facing.stand()) {
        play(standAnimation(*heading));
    }
    velocity = {0, 0};
}

void Bruno::showHurt(double elapsed) {
    if (!hurt()) {
        tint = kWhite;
        return;
    }
    // Sent before the subtraction, so even a long frame signals once: with 0.25 second frames, 0.4
    // goes to 0.15, then to -0.1, and the third frame turns him white.
    signal.dispatch(kGolpeado);
    hurtTimer -= elapsed;
    tint = kHurtTint;
}

void Bruno::checkHealth() {
    showEnergy();
    if (ENERGY > 0) {
        return;
    }
    // Stops the walking and hurt steps in later updates; the tint is reset here because showHurt
    // no longer runs.
    living = false;
    tint = kWhite;
    alpha = 1;
    velocity = {0, 0};
    kovl::SoundManager::play("DEAD_BRUNO");
    play(kDie);
}

void Bruno::showEnergy() const {
    LevelServices* level = LevelServices::running();
    if (level != nullptr && level->playerEnergyBar() != nullptr) {
        level->playerEnergyBar()->play(energyAnimation(ENERGY));
    }
}
