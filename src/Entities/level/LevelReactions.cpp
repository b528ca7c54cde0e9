/*
 * Sorts out each reported overlap by trying the level's pairs in turn, telling them apart by the
 * dynamic types of source and target. A handler returns false when the pair is not its own or is
 * not ready to react, and true once it has acted, which ends the search. The results go to the
 * World counters, the level's label, particles and sorted group, and the entities themselves.
 */
#include "src/Entities/level/LevelReactions.h"

#include <memory>
#include <string>

#include "platform/scene/Screen.h"
#include "platform/text/GlyphText.h"
#include "src/Entities/allies/Spanish.h"
#include "src/Entities/dog/Ralvo.h"
#include "src/Entities/dog/ralvoBritishFight.h"
#include "src/Entities/hazards/Perraco.h"
#include "src/Entities/level/LevelServices.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/Entities/pickups/BarrilRoto.h"
#include "src/Entities/pickups/Coin.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/soldiers/Enemy.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/World.h"
#include "src/resource/SoundNameTable.h"

void LevelReactions::overlapCallback(platform::SceneObject& source, platform::SceneObject& target) {
    // The || chain stops at the first handler that returns true, so at most one reaction runs for
    // a report.
    if (takeCoin(source, target) || breakBarrel(source, target) || strayDogBite(source, target) ||
        capture(source, target)) {
        return;
    }
    // Nothing is tried after the fight, so its result is not needed.
    fight(source, target);
}

bool LevelReactions::takeCoin(platform::SceneObject& source, platform::SceneObject& target) {
    auto* coin = dynamic_cast<Coin*>(&target);
    if (coin == nullptr || dynamic_cast<Bruno*>(&source) == nullptr) {
        return false;
    }
    // One label serves every coin: a later coin moves it, and each coin's timer hides it at its end.
    if (platform::GlyphText* label = level_->coinText()) {
        label->placeAt(coin->x, coin->y);
        label->setText(std::to_string(coin->valor));
        label->visible = true;
        // The timer captures a copy of the level pointer, not this object, so it does not depend
        // on the LevelReactions that started it.
        LevelServices* level = level_;
        level_->screen().timers().start(kCoinLabelSeconds, [level] { level->hideCoin(); });
    }
    level_->emitParticles(kParticles, coin->x, coin->y);
    World::COINS_COLLECTED += 1;
    // Clears the coin's exists flag after its position and value have been read for the label and
    // the particles.
    coin->destroy();
    return true;
}

bool LevelReactions::breakBarrel(platform::SceneObject& source, platform::SceneObject& target) {
    auto* barrel = dynamic_cast<BarrilRoto*>(&target);
    auto* player = dynamic_cast<Bruno*>(&source);
    // The barrel breaks only while the player is in the hitting stance. Walking into it, or
    // touching one already broken, changes nothing here.
    if (barrel == nullptr || player == nullptr || !player->HITTING || barrel->revisado) {
        return false;
    }
    barrel->play("crash");
    kovl::SoundManager::play(std::string(resource::SoundNameTable::BOX_CRASH.name));
    // Overlaps are reported again while the two touch, so without this mark the barrel would pay
    // on each report.
    barrel->revisado = true;
    if (barrel->item != nullptr) {
        kovl::SoundManager::play(std::string(resource::SoundNameTable::MAGIC.name));
        barrel->item->play("show");
        level_->emitParticles(kParticles, barrel->x, barrel->y);
    }
    if (barrel->valor > 0) {
        barrel->showValue();
        // The whole value is added, so a barrel worth 30 counts as much as 30 coins taken one by
        // one.
        World::COINS_COLLECTED += barrel->valor;
    }
    return true;
}

bool LevelReactions::strayDogBite(platform::SceneObject& source, platform::SceneObject& target) {
    auto* strayDog = dynamic_cast<Perraco*>(&target);
    auto* player = dynamic_cast<Bruno*>(&source);
    if (strayDog == nullptr || player == nullptr) {
        return false;
    }
    // Every frame while they touch; the player's grace after a blow spaces the bites.
    strayDog->bite(*player);
    return true;
}

bool LevelReactions::capture(platform::SceneObject& source, platform::SceneObject& target) {
    auto* soldier = dynamic_cast<Enemy*>(&target);
    auto* ally = dynamic_cast<Spanish*>(&source);
    if (soldier == nullptr || ally == nullptr) {
        return false;
    }
    ally->capturarEnemigo();
    soldier->living = false;
    soldier->destroy();
    // This count belongs to captures by an ally. fight() also removes a soldier but does not add
    // to it.
    World::ENEMIES_COLLECTED += 1;
    return true;
}

bool LevelReactions::fight(platform::SceneObject& source, platform::SceneObject& target) {
    auto* soldier = dynamic_cast<Enemy*>(&target);
    auto* dog = dynamic_cast<Ralvo*>(&source);
    // A dog that is already attacking is turned away, so a second soldier touching it then gets no
    // cloud and stays in play.
    if (soldier == nullptr || dog == nullptr || dog->current_state == Ralvo::kAttacking) {
        return false;
    }
    // The cloud takes the soldier's position while he is still in play. The group owns it, and the
    // returned reference is used just to enlarge it.
    auto& cloud = level_->sGroup().add(std::make_unique<ralvoBritishFight>(soldier->x, soldier->y));
    cloud.scale = {ralvoBritishFight::kFightScale, ralvoBritishFight::kFightScale};
    dog->beginFight();
    soldier->destroy();
    return true;
}
