/*
 * Holds the contact rules as functions without state of their own. A chaser first asks judge() for
 * the kind of touch, reacts itself, then passes the same value to affectPlayer(), so both sides
 * act on one verdict even if the chaser's reaction changed something in between.
 */
#include "src/Entities/soldiers/ChaserContact.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/SheetSprite.h"
#include "src/Entities/level/LevelServices.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/items/Palo.h"
#include "src/items/core/Inventory.h"

int ChaserContact::distance(const platform::SceneObject& chaser, const platform::SceneObject& player) {
    // Truncation widens the reach by a fraction: 30 across and 18.9 down make 48.9, which becomes
    // 48 and still touches.
    return static_cast<int>(std::abs(chaser.x - player.x) + std::abs(chaser.y - player.y));
}

ChaserContact::Touch ChaserContact::judge(const platform::SceneObject& chaser, const Bruno& player) {
    if (distance(chaser, player) > kReach) {
        return Touch::Apart;
    }
    // Tested before the player's own grace, so a hurt player in the stance can still land a blow.
    if (player.HITTING) {
        return Touch::Stance;
    }
    return player.hurt() ? Touch::StrikeHurt : Touch::Strike;
}

void ChaserContact::affectPlayer(Touch touch, const platform::SceneObject& chaser, Bruno& player) {
    switch (touch) {
        case Touch::Apart:
            player.tint = kWhite;
            player.alpha = 1;
            return;
        case Touch::Stance:
            return;
        case Touch::Strike:
            // Only this case calls hit(); it then leaves the switch, as StrikeHurt does, for the
            // face and sound they share. The other two cases return before that.
            player.hit(chaser);
            break;
        case Touch::StrikeHurt:
            break;
    }
    if (LevelServices* level = LevelServices::running(); level != nullptr && level->headIcon() != nullptr) {
        level->headIcon()->play("hit");
    }
    kovl::SoundManager::play("HIT_BRUNO");
}

bool ChaserContact::runGrace(platform::SceneObject& chaser, double& hurtTimer, const Bruno& player,
                             double elapsed) {
    if (hurtTimer > 0 && player.HITTING) {
        // The timer belongs to the chaser and is changed through the reference. It may end
        // slightly below 0, which counts as no grace, since the test is for more than 0.
        hurtTimer -= elapsed;
        chaser.tint = kHurtTint;
        return true;
    }
    chaser.tint = kWhite;
    return false;
}

// Also reached by the cart's blows, through Bully1::hit(). Without an owned stick or without its
// button nothing is spent, but the blow still counts.
void ChaserContact::spendStrike() {
    if (!items::Inventory::getInstance().status(items::Palo::KEY, items::Palo::FOUND)) {
        return;
    }
    if (Palo_btn* button = GlobalData::GetInstance()->PALO_BTN()) {
        --button->STATUS;
    }
}

std::optional<platform::Rect> ChaserContact::levelBounds() {
    const LevelServices* level = LevelServices::running();
    const platform::SheetSprite* picture = level != nullptr ? level->backgroundMap() : nullptr;
    // A level picture that failed to load has no size; bounding a chaser to it would pin it to a corner.
    if (picture == nullptr || picture->width <= 0 || picture->height <= 0) {
        return std::nullopt;
    }
    return platform::Rect{0, 0, picture->width, picture->height};
}
