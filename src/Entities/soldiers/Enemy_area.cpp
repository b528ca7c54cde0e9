/*
 * Recentres the hidden square on its soldier before testing for the player, so the test uses the
 * soldier's current position. The alert is only ever set here, and the soldier acts on it in his
 * own update.
 */
#include "src/Entities/soldiers/Enemy_area.h"

#include "platform/scene/SceneGroup.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/soldiers/Enemy.h"
#include "src/GlobalData.h"
#include "src/resource/Resource.h"
#include "src/util/scaleFactor.h"

Enemy_area::Enemy_area(float x, float y, Enemy& soldier) : Entity(0, 0, 0, 0, kSide, kSide), target(soldier) {
    loadPicture(resource::Resource::ENEMY_AREA);
    // The test box is the unscaled frame at every scale factor; only the (never seen) picture grows.
    setHitbox(kSide, kSide);
    const auto drawnScale = static_cast<float>(util::scaleFactor());
    scale = {drawnScale, drawnScale};
    alpha = 0;
    visible = false;
    solid = false;
    placeAt(x, y);
}

void Enemy_area::update(double elapsed) {
    const platform::Point centre = target.centre();
    // placeAt() takes the top-left corner: a soldier centred at (500, 300) puts the square at
    // (375, 175).
    placeAt(centre.x - kSide / 2.0f, centre.y - kSide / 2.0f);
    const GlobalData* data = GlobalData::GetInstance();
    if (const Bruno* player = data != nullptr ? data->PLAYER() : nullptr;
        player != nullptr && overlaps(*player)) {
        target.onTarget = true;
    }
    // This reads the soldier after he has left play, so he must not be freed before the square.
    if (!target.exists) {
        exists = false;
        if (platform::SceneGroup* holder = parent()) {
            holder->remove(*this);
        }
    }
    Entity::update(elapsed);
}
