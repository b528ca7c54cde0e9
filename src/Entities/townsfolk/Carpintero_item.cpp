/*
 * Completes the carpenter's part of a quest held in two inventory flags. Each update measures the
 * distance to the player, and found() runs when he is close, the volunteer's flag is already set
 * and the carpenter's is not. It flips the flag at once, shows the messages and starts a timer,
 * whose end moves both townsfolk to fixed tiles through goVoluntario(). The volunteer is reached
 * through the level, so the carpenter can move without him.
 */
#include "src/Entities/townsfolk/Carpintero_item.h"

#include <string>

#include "src/Entities/level/LevelEvents.h"
#include "src/Entities/level/LevelServices.h"
#include "src/Entities/level/LevelSounds.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/townsfolk/Voluntario.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/items/Carpintero.h"
#include "src/items/IVoluntario.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"
#include "src/resource/SoundNameTable.h"
#include "src/util/truncDistance.h"

namespace {

// With 32-pixel tiles the carpenter goes to (480, 832) and the volunteer to (512, 768).
constexpr float kCarpenterX = 15 * Entity::TILE;
constexpr float kCarpenterY = 26 * Entity::TILE;
constexpr float kVolunteerX = 16 * Entity::TILE;
constexpr float kVolunteerY = 24 * Entity::TILE;

}  // namespace

Carpintero_item::Carpintero_item(unsigned tileX, unsigned tileY, int offsetX, int offsetY)
    : Entity(tileX, tileY, offsetX, offsetY, 54, 62) {
    loadPicture(resource::Resource_lv1::CARPINTERO);
    // His feet.
    setHitbox(54, 2, 0, 60);
    addAnimation("idle", {0, 1}, 8, true);
    play("idle");
    items::Inventory::getInstance().add(items::GameObject::make<items::Carpintero>());
    LevelSounds::add(resource::SoundNameTable::TOGGLE_ITEM);
}

void Carpintero_item::update(double elapsed) {
    if (const Bruno* player = GlobalData::GetInstance()->PLAYER()) {
        const platform::Point mine = centre();
        const platform::Point theirs = player->centre();
        distancia = util::truncDistance(mine.x, mine.y, theirs.x, theirs.y);
        const items::Inventory& inventory = items::Inventory::getInstance();
        // The distance is truncated and the limit strict: 99.9 becomes 99 and counts, while 100
        // needs an overlap. Testing the carpenter's own flag makes the find happen once.
        if ((distancia < MAX_DISTANCE || overlaps(*player)) &&
            !inventory.status(items::Carpintero::KEY, items::Carpintero::FOUND) &&
            inventory.status(items::IVoluntario::KEY, items::IVoluntario::FOUND)) {
            found();
        }
    }
    Entity::update(elapsed);
}

void Carpintero_item::found() {
    LevelServices* level = LevelServices::running();
    kovl::SoundManager::play(std::string(resource::SoundNameTable::TOGGLE_ITEM.name));
    // Without a running level the particles and messages are skipped, but the flags, the timer and
    // the event still go ahead.
    if (level != nullptr) {
        level->emitParticles("coin-shatter", x, y);
    }
    items::Inventory& inventory = items::Inventory::getInstance();
    // Both calls flip a flag, so found() relies on the test in update(); a second run would make
    // him missing again.
    inventory.toggleState(items::Carpintero::KEY, items::Carpintero::FOUND);
    inventory.toggleState(items::Carpintero::KEY, items::Carpintero::MISSING);
    // The last shown is read first: the boy's call, then the carpenter's answer.
    if (level != nullptr) {
        level->showMessage(kAnswer);
        level->showMessage(kCall);
    }
    showFrame(0);
    timers().start(kWalkDelay, [this] { goVoluntario(); });
    // Sent at once, without waiting for the walk delay.
    LevelEvents::tesoros("Carpintero");
}

void Carpintero_item::goVoluntario() {
    // Both jump: the wall test must not take the jump for a walk through the houses.
    placeAt(kCarpenterX, kCarpenterY);
    LevelServices* level = GlobalData::GetInstance()->level();
    if (level != nullptr && level->volunteer() != nullptr) {
        Voluntario& volunteer = *level->volunteer();
        volunteer.placeAt(kVolunteerX, kVolunteerY);
        volunteer.flipX = true;
        // This is the volunteer's own busy animation, registered in his constructor.
        volunteer.play("move");
    }
}
