/*
 * Runs the chest from closed to open by testing the player's box in its own update, without the
 * level's overlap reactions. Opening starts the animation, sound and particles, fills the label,
 * pays the score and starts the timer that removes the label.
 */
#include "src/Entities/pickups/Cofre.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Screen.h"
#include "platform/text/GlyphText.h"
#include "src/Entities/Entity.h"
#include "src/Entities/level/LevelServices.h"
#include "src/Entities/level/LevelTextures.h"
#include "src/Entities/player/Bruno.h"
#include "src/GlobalData.h"
#include "src/World.h"
#include "src/resource/Resource_lv1.h"
#include "src/resource/SoundNameTable.h"
#include "src/util/MathUtil.h"

namespace {

constexpr int kGlitterRounds = 6;

std::vector<int> glitter() {
    std::vector<int> frames;
    for (int round = 0; round < kGlitterRounds; ++round) {
        // Six rounds of four frames give a list of 24, which the animation repeats.
        frames.insert(frames.end(), {1, 2, 3, 4});
    }
    return frames;
}

}  // namespace

Cofre::Cofre(unsigned tileX, unsigned tileY)
    : SheetSprite(static_cast<float>(Entity::TILE * tileX), static_cast<float>(Entity::TILE * tileY)),
      valor(static_cast<unsigned>(util::MathUtil::myRandomRange(5, 10) * 10)),
      sound_(resource::SoundNameTable::COIN_GET) {
    loadSheet(LevelTextures::get(resource::Resource_lv1::LEVEL1_COFRE), kFrameWidth, kFrameHeight);
    addAnimation("open", glitter(), 15, true);
    level_ = LevelServices::running();
    if (level_ != nullptr) {
        msgText = &level_->screen().add(
            std::make_unique<platform::GlyphText>(x, y - kFrameHeight, World::P8_FONT32.get()));
    }
}

void Cofre::update(double elapsed) {
    const Bruno* player = GlobalData::GetInstance()->PLAYER();
    // STATE is tested first, so an opened chest no longer looks for the player and cannot pay
    // twice.
    if (STATE == 0 && player != nullptr && overlaps(*player)) {
        open();
    }
    // Runs after open(), so the animation started there already advances in the frame of the
    // touch.
    SheetSprite::update(elapsed);
}

void Cofre::open() {
    play("open");
    sound_.play();
    if (level_ != nullptr) {
        level_->emitParticles("coin-shatter", x, y);
    }
    if (msgText != nullptr) {
        msgText->setText(std::to_string(valor));
    }
    STATE = 1;
    World::COINS_COLLECTED += valor;
    timers().start(kLabelSeconds, [this] { destroyTxt(); });
}

void Cofre::destroyTxt() {
    if (msgText != nullptr) {
        msgText->setText("");
        level_->screen().remove(*msgText);
        // The screen no longer holds the label, so the pointer must not be used again.
        msgText = nullptr;
    }
}
