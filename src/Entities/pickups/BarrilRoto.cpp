/*
 * Builds the barrel with its value and an empty label, then leaves it idle until the level's
 * reaction breaks it. The label belongs to the level's screen, and msgText is the barrel's
 * borrowed pointer to it.
 */
#include "src/Entities/pickups/BarrilRoto.h"

#include <memory>
#include <string>

#include "platform/scene/Screen.h"
#include "platform/text/GlyphText.h"
#include "src/Entities/level/LevelServices.h"
#include "src/World.h"
#include "src/resource/Resource_lv1.h"
#include "src/util/MathUtil.h"

BarrilRoto::BarrilRoto(unsigned tileX, unsigned tileY)
    : Entity(tileX, tileY, 0, 0, kFrameWidth, kFrameHeight),
      valor(static_cast<unsigned>(util::MathUtil::myRandomRange(1, 5) * 10)) {
    loadPicture(resource::Resource_lv1::LEVEL1_BARRILROTO);
    // The box is 69 wide and 36 high, starting 36 pixels down the 72-pixel frame.
    setHitbox(kFrameWidth, kFrameHeight / 2.0f, 0, kFrameHeight / 2.0f);
    addAnimation("crash", {0, 1, 2, 3, 4, 5, 6, 7}, 10, false);
    level_ = LevelServices::running();
    if (level_ != nullptr) {
        msgText = &level_->screen().add(std::make_unique<platform::GlyphText>(x, y, World::P8_FONT18.get()));
    }
}

void BarrilRoto::showValue() {
    if (msgText == nullptr) {
        return;
    }
    msgText->setText(std::to_string(valor));
    msgText->scale = {kLabelScale, kLabelScale};
    timers().start(kLabelSeconds, [this] { removeLabel(); });
}

void BarrilRoto::removeLabel() {
    if (msgText != nullptr) {
        level_->screen().remove(*msgText);
        // Forgetting the removed label makes a later showValue() or removeLabel() do nothing.
        msgText = nullptr;
    }
}
