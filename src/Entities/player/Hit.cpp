/*
 * Keeps the effect over the player by recomputing its place each frame, and starts "golpe" on his
 * hurt signal. The playing flag links the two: the signal sets it, the animation's end clears it,
 * and while it is clear update holds the rest frame.
 */
#include "src/Entities/player/Hit.h"

#include "src/Entities/player/Bruno.h"
#include "src/GlobalData.h"
#include "src/resource/Resource.h"
#include "src/util/MathUtil.h"

namespace {

constexpr int kFrameWidth = 32;
constexpr int kFrameHeight = 44;
constexpr int kRestFrame = 3;
const std::string kGolpe = "golpe";

Bruno* player() {
    GlobalData* data = GlobalData::GetInstance();
    return data != nullptr ? data->PLAYER() : nullptr;
}

}  // namespace

Hit::Hit(unsigned tileX, unsigned tileY) : Entity(tileX, tileY, 0, 0, kFrameWidth, kFrameHeight) {
    loadPicture(resource::Resource::HIT_PLAYER);
    // It follows the player by placement, so the walls must not push it.
    solid = false;
    addAnimation(kGolpe, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 15, false, [this] { playing = false; });
    showFrame(kRestFrame);
    // Subscribes only if the player exists now, so he must be created first.
    if (Bruno* hurtOne = player()) {
        // The listener holds a weak pointer: a shared one would keep the pointer cell alive, and
        // lock would still succeed after the effect is destroyed.
        std::weak_ptr<Hit*> self = self_;
        hurtOne->signal.add([self](const std::string& message) {
            if (auto alive = self.lock()) {
                (*alive)->onPlayerSignal(message);
            }
        });
    }
}

void Hit::update(double elapsed) {
    if (const Bruno* hurtOne = player()) {
        const platform::Point centre = hurtOne->centre();
        // Raised by 1 to 7 pixels, drawn anew every frame, so the effect jitters.
        const auto rise = static_cast<float>(util::MathUtil::RandomRange(1, 7));
        placeAt(centre.x - kFrameWidth / 2.0f, centre.y - kFrameHeight / 2.0f - rise);
    }
    if (!playing) {
        showFrame(kRestFrame);
    }
    Entity::update(elapsed);
}

void Hit::onPlayerSignal(const std::string& message) {
    if (message != "golpeado" || playing) {
        return;
    }
    playing = true;
    play(kGolpe, true);
}
