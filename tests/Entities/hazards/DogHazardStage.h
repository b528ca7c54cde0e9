#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/GlyphText.h"
#include "src/Entities/hazards/Bruno_hunde.h"
#include "src/Entities/hazards/Perraco.h"
#include "src/Entities/dog/Ralvo.h"
#include "src/Entities/hazards/RataH.h"
#include "src/Entities/hazards/RataV.h"
#include "src/Entities/dog/ralvoBritishFight.h"
#include "src/Entities/grid/CollisionMap.h"
#include "src/States/level/GameState.h"
#include "src/States/PopupState.h"
#include "tests/Entities/level/MessageLevel.h"
#include "tests/States/level/LevelRig.h"
#include "tests/Entities/player/PlayerStage.h"

namespace doghazards {

using playertest::kFrame;

// The player's scene on a 64 x 64 tile map read as the level reads its own (so the dog's path finder
// plans on it), with the pictures and sounds of the dog, the fight cloud and the hazards.
class DogHazardStage : public playertest::PlayerStage {
  protected:
    void SetUp() override {
        PlayerStage::SetUp();
        using resource::Resource;
        auto picture = [this](const resource::Asset& asset, int width, int height) {
            rig.assets.addPicture(asset.packName, width, height);
        };
        picture(Resource::RALVO, 6 * 35, 3 * 34);
        picture(Resource::BRITISH_RALVO, 4 * 55, 4 * 72);
        picture(Resource::PLAYER_HUNDE, 19 * 54, 62);
        picture(Resource::PERRACO, 22 * 60, 60);
        picture(Resource::RATA_H, 8 * 32, 41);
        picture(Resource::RATA_V, 8 * 32, 41);
        for (const resource::Asset* sound : {&Resource::LADRIDO, &Resource::WATER, &Resource::GRUNIDO,
                                             &Resource::RATA_SQUEAK, &Resource::RATA_DIE}) {
            rig.assets.addText(sound->packName, sound->constant);
        }
    }

    void TearDown() override {
        level_.reset();
        PlayerStage::TearDown();
    }

    // Reads an open map and builds the player's scene on it, the player at the given tile; the scene
    // is the running level for the entities' messages.
    playertest::StickScene& buildAt(World::TilePosition player) {
        GameState::levelMap().read(level_test::fixtureMap(64, 64, {}), nullptr);
        playertest::StickScene::Layout layout;
        layout.player = player;
        layout.stick = {60, 60};
        layout.stickPlaces = {{60, 60}};
        layout.wallRows = GameState::levelMap().currentGridLevel();
        playertest::StickScene& built = build(std::move(layout));
        level_.emplace(built);
        return built;
    }

    // A dog standing at the given tile, "NORMAL" as the level leaves it.
    Ralvo& dogAt(World::TilePosition tile) {
        Ralvo& dog = scene->sorted->add(std::make_unique<Ralvo>(*scene->player));
        dog.current_state = Ralvo::kNormal;
        dog.placeAt(static_cast<float>(tile.column * 32), static_cast<float>(tile.row * 32));
        return dog;
    }

    void placePlayer(World::TilePosition tile) {
        scene->player->placeAt(static_cast<float>(tile.column * 32), static_cast<float>(tile.row * 32));
    }

    void runFor(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5)); }

    PopupState* popup() { return dynamic_cast<PopupState*>(rig.engine.screens().top()); }

    // Closes the pop-up on top: it reacts to the pointer held down during a frame.
    void closePopup() {
        rig.engine.handleTouch({platform::TouchEvent::Phase::Down, 1, 5, 5});
        frames();
        rig.engine.handleTouch({platform::TouchEvent::Phase::Up, 1, 5, 5});
        frames();
    }

    // The stick is owned with its strikes left, so the stance lasts.
    void takeStance() {
        items::Inventory::getInstance().toggleState(items::Palo::KEY, items::Palo::FOUND);
        items::Inventory::getInstance().toggleState(items::Palo::KEY, items::Palo::MISSING);
        scene->button->STATUS = 3;
        scene->button->enabled = true;
        scene->player->HITTING = true;
    }

    // The playback of the sound of that constant, started last; null when it never played.
    const platform::FakePlayback* lastPlayOf(const resource::Asset& sound) const {
        return rig.audio.lastPlaybackOf(sound.constant);
    }

  private:
    std::optional<MessageLevel> level_;
};

}  // namespace doghazards
