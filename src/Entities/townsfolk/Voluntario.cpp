/*
 * Gives out the quest that Carpintero_item completes. The first touch by the player sets the
 * volunteer's inventory flag and shows his request; from then on each update plays the busy
 * animation. The flag is his only memory of having asked.
 */
#include "src/Entities/townsfolk/Voluntario.h"

#include <vector>

#include "src/Entities/level/LevelServices.h"
#include "src/Entities/player/Bruno.h"
#include "src/GlobalData.h"
#include "src/items/Carpintero.h"
#include "src/items/IVoluntario.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"

namespace {

std::vector<int> busyFrames() {
    std::vector<int> frames;
    // The loop is two sweeps with rests on frame 0: 12 + 13 + 11 + 19 = 55 frames, about 3.7
    // seconds at 15 a second. The second sweep starts at 1 because the rest before it already
    // shows 0.
    for (int frame = 0; frame <= 11; ++frame) {
        frames.push_back(frame);
    }
    frames.insert(frames.end(), 13, 0);
    for (int frame = 1; frame <= 11; ++frame) {
        frames.push_back(frame);
    }
    frames.insert(frames.end(), 19, 0);
    return frames;
}

}  // namespace

Voluntario::Voluntario(unsigned tileX, unsigned tileY, int offsetX, int offsetY)
    : Entity(tileX, tileY, offsetX, offsetY, 100, 110) {
    loadPicture(resource::Resource_lv1::VOLUNTARIO);
    // A touch counts up to 60 pixels right of and below the picture.
    setHitbox(160, 170);
    addAnimation("idle", {0, 1, 2, 1, 2, 1, 2, 1, 2}, 6, true);
    addAnimation("move", busyFrames(), 15, true);
    play("idle");
    items::Inventory::getInstance().add(items::GameObject::make<items::IVoluntario>());
}

void Voluntario::update(double elapsed) {
    Entity::update(elapsed);
    const items::Inventory& inventory = items::Inventory::getInstance();
    // Read before ask() can change it, so the busy animation starts on the frame after the
    // request.
    const bool asked = inventory.status(items::IVoluntario::KEY, items::IVoluntario::FOUND);
    const bool found = inventory.status(items::Carpintero::KEY, items::Carpintero::FOUND);
    const Bruno* player = GlobalData::GetInstance()->PLAYER();
    if (player != nullptr && overlaps(*player) && !asked && !found) {
        ask();
    } else if (asked) {
        play("move");
    }
}

void Voluntario::ask() {
    items::Inventory& inventory = items::Inventory::getInstance();
    // Flipped, not set: calling ask() twice would undo the request, and the asked test in update()
    // prevents that.
    inventory.toggleState(items::IVoluntario::KEY, items::IVoluntario::FOUND);
    inventory.toggleState(items::IVoluntario::KEY, items::IVoluntario::MISSING);
    // With no running level the request counts as made, though no message is shown.
    if (LevelServices* level = LevelServices::running()) {
        level->showMessage(kRequest);
    }
}
