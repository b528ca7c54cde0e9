/*
 * Moves the stick between the map and the player's hands. An overlap with the player leads to
 * pickUp(), which arms the button, marks the stick owned and takes the item out of play; revive(),
 * called by the button at a break, undoes this and puts it at a random place. The inventory flags
 * and the button's state must change together, since Palo_btn reads both each frame.
 */
#include "src/Entities/stick/Palo_item.h"

#include <memory>

#include "platform/scene/SpriteBlink.h"
#include "src/Entities/Entity.h"
#include "src/Entities/level/LevelServices.h"
#include "src/Entities/level/LevelSounds.h"
#include "src/Entities/level/LevelTextures.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/items/Palo.h"
#include "src/items/core/GameObject.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"
#include "src/resource/SoundNameTable.h"
#include "src/util/randomBetween.h"

namespace {

constexpr int kFrameWidth = 55;
constexpr int kFrameHeight = 42;
constexpr float kDrawnScale = 0.6f;

float tilePixel(int tile) {
    // With 32-pixel tiles, tile 5 starts at pixel 160.
    return static_cast<float>(Entity::TILE * tile);
}

// Flips both flags rather than setting them, so FOUND and MISSING stay opposite only if they began
// so. A second call undoes the first.
void toggleOwnership() {
    items::Inventory& inventory = items::Inventory::getInstance();
    inventory.toggleState(items::Palo::KEY, items::Palo::FOUND);
    inventory.toggleState(items::Palo::KEY, items::Palo::MISSING);
}

}  // namespace

Palo_item::Palo_item(unsigned tileX, unsigned tileY, std::span<const World::TilePosition> places,
                     LevelServices* level)
    : SheetSprite(tilePixel(static_cast<int>(tileX)), tilePixel(static_cast<int>(tileY))),
      positions(places.begin(), places.end()),
      level_(level) {
    // The touch box is the whole unscaled frame; only the picture is drawn smaller.
    loadSheet(LevelTextures::get(resource::Resource_lv1::LEVEL1_PALO), kFrameWidth, kFrameHeight);
    scale = {kDrawnScale, kDrawnScale};
    solid = false;
    moves = false;
    items::Inventory::getInstance().add(items::GameObject::make<items::Palo>());
    LevelSounds::add(resource::SoundNameTable::TOGGLE_ITEM);
}

void Palo_item::update(double elapsed) {
    const Bruno* player = GlobalData::GetInstance()->PLAYER();
    if (player != nullptr && overlaps(*player)) {
        pickUp();
        // The item has just left play, so its sprite step is skipped for this frame.
        return;
    }
    SheetSprite::update(elapsed);
}

void Palo_item::pickUp() {
    GlobalData& data = *GlobalData::GetInstance();
    kovl::SoundManager::play("toggleItem");
    if (Palo_btn* button = data.PALO_BTN()) {
        // Refilled in the same call that gives ownership: an owned stick with STATUS at 0 is what
        // Palo_btn takes for a break.
        button->STATUS = kStrikes;
        button->enabled = true;
    }
    if (level_ != nullptr) {
        level_->emitParticles("coin-shatter", x, y);
    }
    toggleOwnership();
    exists = false;
}

void Palo_item::revive() {
    // Without this test, reviving a stick that is not owned would flip it to owned.
    if (items::Inventory::getInstance().status(items::Palo::KEY, items::Palo::FOUND)) {
        toggleOwnership();
    }
    if (!positions.empty()) {
        // randomBetween() gets an inclusive last index: three places give 0 to 2. With no places
        // the stick returns where it was picked up.
        const int last = static_cast<int>(positions.size()) - 1;
        const World::TilePosition place = positions[static_cast<std::size_t>(util::randomBetween(0, last))];
        placeAt(tilePixel(place.column), tilePixel(place.row));
    }
    if (Palo_btn* button = GlobalData::GetInstance()->PALO_BTN()) {
        button->enabled = false;
    }
    // update() can pick it up again from now on; nothing waits for the blink to end.
    exists = true;
    // A stick picked up again in the middle of its blink may have left with its alpha at 0; the new
    // blink must start from a visible stick, or it would blink between two invisible looks.
    clearEffects();
    alpha = 1;
    addEffect(std::make_unique<platform::SpriteBlink>(kReviveBlinkSeconds));
}
