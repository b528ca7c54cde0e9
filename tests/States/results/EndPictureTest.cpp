/*
 * Ends a level in a rigged game and checks the win or loss picture laid over it: which controls it
 * locks, what is heard, how it grows and when the results replace it. ResultsFixture builds the
 * level with its rig, endLevel puts a FinalPopupState on top of the stack, and the rig's time then
 * drives growth, waiting and fade. The level stays at the bottom of the stack. Pointers to the
 * picture hold only until the results take its place, a little after six seconds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/ScreenStack.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/ViewCamera.h"
#include "platform/video/TextureCache.h"
#include "src/Entities/hud/Controller.h"
#include "src/Entities/hud/Inventario_btn.h"
#include "src/Entities/hud/Mapa_btn.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/results/FinalPopupState.h"
#include "src/States/PopupState.h"
#include "src/resource/Resource.h"
#include "tests/States/results/ResultsFixture.h"

namespace results_test {
namespace {

using resource::Resource;

// Looks the asset up in the engine's own cache, so that a picture can be matched by the texture's
// address.
const platform::Texture* textureOf(ResultsFixture& game, const resource::Asset& asset) {
    return game.rig.engine().textures().get(asset.packName);
}

TEST(EndPicture, TheLevelsEndShowsThePictureOverTheFrozenLevelAndLocksOnlyTheBag) {
    ResultsFixture game;
    // Switched on beforehand, so that finding them on after the end shows that the end left them
    // alone.
    World::JOYSTICK->enabled = true;
    World::MAPA->enabled = true;
    GlobalData::GetInstance()->PALO_BTN()->enabled = true;

    game.endLevel(false);
    game.level().destroy();

    ASSERT_EQ(game.rig.screens().size(), 2u) << "one end picture, however often the level ends";
    EXPECT_EQ(&game.rig.screens().at(0), &game.level());
    auto* end = game.rig.topAs<FinalPopupState>();
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(World::MOCHILA->enabled);
    EXPECT_TRUE(World::JOYSTICK->enabled);
    EXPECT_TRUE(World::MAPA->enabled);
    EXPECT_TRUE(GlobalData::GetInstance()->PALO_BTN()->enabled);
}

TEST(EndPicture, WinAndLossPictureAndSoundsStartAfterTheLevelsSoundsAreMuted) {
    struct Case {
        bool won;
        const resource::Asset* picture;
        std::vector<std::string_view> heard;
        std::vector<std::string_view> silent;
    };
    // The ambience and the ting are silent in both cases: they belong to the level, whereas the
    // result's own sounds start after the muting and so survive it.
    const Case cases[] = {
        {true,
         &Resource::WIN_POPUP,
         {Resource::LEVEL_UP.packName, Resource::MUSIC_COMPLETE.packName},
         {Resource::LOSE_MUSIC.packName, Resource::AMBIENTE_FX.packName, Resource::TING_FX.packName}},
        {false,
         &Resource::LOST_POPUP,
         {Resource::LOSE_MUSIC.packName},
         {Resource::LEVEL_UP.packName, Resource::MUSIC_COMPLETE.packName, Resource::AMBIENTE_FX.packName,
          Resource::TING_FX.packName}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won ? "won" : "lost");
        // A new game for each case, so that no sound of the win can still be heard in the loss.
        ResultsFixture game;
        // The level's sounds must be running first, or their silence afterwards would prove
        // nothing.
        ASSERT_TRUE(game.heard(Resource::AMBIENTE_FX.packName));
        kovl::SoundManager::play("ting");
        ASSERT_TRUE(game.heard(Resource::TING_FX.packName))
            << "a sound of the level still running at its end";

        game.endLevel(c.won);

        auto* end = game.rig.topAs<FinalPopupState>();
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->picture()->texture(), textureOf(game, *c.picture));
        for (std::string_view sound : c.heard) {
            EXPECT_TRUE(game.heard(sound)) << sound;
        }
        for (std::string_view sound : c.silent) {
            EXPECT_FALSE(game.heard(sound)) << sound;
        }
        if (c.won) {
            EXPECT_DOUBLE_EQ(game.lastPlay(Resource::MUSIC_COMPLETE.packName)->volume, 2.0);
        }
    }
}

TEST(EndPicture, ThePictureGrowsAboutTheScreensCentreInOneSecondThenStands) {
    struct Case {
        int width;
        int height;
        float target;
    };
    for (const Case& c : {Case{800, 480, 1}, Case{1136, 640, 2}, Case{1920, 1080, 3}}) {
        SCOPED_TRACE(c.width);
        ResultsFixture game({.width = c.width, .height = c.height});
        game.endLevel(true);
        const platform::SheetSprite& picture = *game.rig.topAs<FinalPopupState>()->picture();
        // The sprite scales about its middle, so the centre follows from the unscaled width and
        // height and holds at any scale.
        EXPECT_FLOAT_EQ(picture.x + picture.width / 2, static_cast<float>(c.width) / 2);
        EXPECT_FLOAT_EQ(picture.y + picture.height / 2, static_cast<float>(c.height) / 2);
        EXPECT_FLOAT_EQ(picture.scale.x, 0.5f);
        EXPECT_EQ(picture.scrollFactor.x, 0);
        EXPECT_FALSE(picture.zoomed);

        game.rig.run(0.5);
        EXPECT_GT(picture.scale.x, 0.5f);
        EXPECT_LT(picture.scale.x, c.target);
        // 1.1 s in all: the growth of one second is over, with a tenth to spare.
        game.rig.run(0.6);
        EXPECT_FLOAT_EQ(picture.scale.x, c.target);
        EXPECT_FLOAT_EQ(picture.scale.y, c.target);
        // 5.1 s in all, still below the six after which the picture is replaced and the reference
        // would dangle.
        game.rig.run(4);
        EXPECT_FLOAT_EQ(picture.scale.x, c.target);
    }
}

TEST(EndPicture, AnIphone5GrowsThePictureToTwoThirdsOfTheScaleFactor) {
    struct Case {
        const char* system;
        int width;
        int height;
        float target;
    };
    // The full targets are 1, 2 and 3 for these sizes; the iPhone5 name divides them by 1.5, for
    // example 3 / 1.5 = 2 at 1920. The other iPhone and the Linux system keep the full factor.
    for (const Case& c :
         {Case{"iPhone OS iPhone5,2", 800, 480, 1 / 1.5f}, Case{"iPhone OS iPhone5,2", 1136, 640, 2 / 1.5f},
          Case{"iPhone OS iPhone5,2", 1920, 1080, 2}, Case{"iPhone OS iPhone4,1", 1136, 640, 2},
          Case{"Linux 6.1", 1920, 1080, 3}}) {
        SCOPED_TRACE(std::string(c.system) + " " + std::to_string(c.width));
        ResultsFixture game({.width = c.width, .height = c.height});
        // Set before the level ends, because the picture is made in endLevel.
        game.rig.device.systemNameText = c.system;
        game.endLevel(true);
        const platform::SheetSprite& picture = *game.rig.topAs<FinalPopupState>()->picture();
        EXPECT_FLOAT_EQ(picture.scale.x, 0.5f);

        game.rig.run(1.1);
        EXPECT_FLOAT_EQ(picture.scale.x, c.target);
        EXPECT_FLOAT_EQ(picture.scale.y, c.target);
    }
}

TEST(EndPicture, AfterSixSecondsOfItsOwnTimeItFadesAndTheResultsTakeItsPlace) {
    ResultsFixture game;
    game.endLevel(false);
    game.rig.run(5.9);
    ASSERT_NE(game.rig.topAs<FinalPopupState>(), nullptr);
    EXPECT_FALSE(game.rig.engine().camera().fading());

    // A pop-up over the picture pauses its count.
    game.rig.screens().push(std::make_unique<PopupState>());
    // The picture has 0.1 s left to wait; these 10 s must not use it up.
    game.rig.run(10);
    EXPECT_NE(game.rig.topAs<PopupState>(), nullptr);
    game.rig.tap(5, 5);
    ASSERT_NE(game.rig.topAs<FinalPopupState>(), nullptr) << "the count waited under the pop-up";

    // 5.9 + 0.3 = 6.2 s of the picture's own time, so the fade has begun but not yet ended.
    game.rig.run(0.3);
    EXPECT_TRUE(game.rig.engine().camera().fading()) << "fading out to black";
    EXPECT_NE(game.rig.topAs<FinalPopupState>(), nullptr);
    game.rig.run(0.5);
    ASSERT_NE(game.rig.topAs<GameOverState>(), nullptr);
    ASSERT_EQ(game.rig.screens().size(), 2u);
    EXPECT_EQ(&game.rig.screens().at(0), &game.level()) << "the end picture was replaced, the level stays";
    // The camera now fades the other way: alpha drops towards 0 and reaches it within the next 1.1
    // s.
    EXPECT_GT(game.rig.engine().camera().fadeAlpha(), 0.5f) << "the view comes back from black";
    game.rig.run(1.1);
    EXPECT_FLOAT_EQ(game.rig.engine().camera().fadeAlpha(), 0);
}

}  // namespace
}  // namespace results_test
