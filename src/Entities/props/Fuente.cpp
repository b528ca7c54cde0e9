/*
 * A flag and a timer make a two-state cycle: while isMagic is set, update() heals a touching
 * player below full energy, and heal() clears the flag and starts the timer whose callback,
 * refill(), sets it again. A player already at 100 does not use the fountain up.
 */
#include "src/Entities/props/Fuente.h"

#include "src/Entities/level/LevelServices.h"
#include "src/Entities/level/LevelSounds.h"
#include "src/Entities/player/Bruno.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/resource/Resource_lv1.h"
#include "src/resource/SoundNameTable.h"

Fuente::Fuente(unsigned tileX, unsigned tileY, int offsetX, int offsetY)
    : Entity(tileX, tileY, offsetX, offsetY, 107, 112) {
    loadPicture(resource::Resource_lv1::LEVEL1_FUENTE);
    solid = false;
    moves = false;
    setHitbox(107, 33, 0, 33);
    addAnimation("agua", {0, 1, 2}, 10, true);
    play("agua");
    LevelSounds::add(resource::SoundNameTable::MAGIA);
}

void Fuente::update(double elapsed) {
    const Bruno* player = GlobalData::GetInstance()->PLAYER();
    if (isMagic && player != nullptr && player->ENERGY < kFullEnergy && overlaps(*player)) {
        heal();
    }
    Entity::update(elapsed);
}

void Fuente::heal() {
    GlobalData* data = GlobalData::GetInstance();
    // Not tested here: update(), the one caller, has already found the player.
    Bruno& player = *data->PLAYER();
    if (LevelServices* level = data->level()) {
        level->emitParticles("coin-shatter", player.centre().x, player.centre().y);
    }
    kovl::SoundManager::play(std::string(resource::SoundNameTable::MAGIA.name));
    player.ENERGY = kFullEnergy;
    // Cleared at once, so a player hurt again while still touching, say down to 75, waits for
    // refill().
    isMagic = false;
    showFrame(0);
    timers().start(kRestSeconds, [this] { refill(); });
}

void Fuente::refill() {
    isMagic = true;
    play("agua");
}
