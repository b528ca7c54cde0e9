/*
 * Checks what the results screen does, from the counts it shows and posts to the way it locks the
 * level's controls, survives pop-ups, exits and shares. A case builds a fresh ResultsFixture, sets
 * the global counts or treasures where it needs them, calls reachResults, and then reads the
 * screen's public members and the records of the rig's doubles. No pixels are compared: textures
 * are matched by pointer through the engine's cache, and drawing by the renderer's recorded calls.
 */
#include <gtest/gtest.h>

#include "platform/app/BuildSettings.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/SheetSprite.h"
#include "platform/testing/RecordingRenderer.h"
#include "platform/text/GlyphText.h"
#include "platform/video/TextureCache.h"
#include "src/Entities/hud/Controller.h"
#include "src/Entities/hud/Inventario_btn.h"
#include "src/Entities/hud/Mapa_btn.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/GlobalData.h"
#include "src/States/results/MuseumView.h"
#include "src/States/PopupState.h"
#include "src/States/results/RecordShare.h"
#include "src/States/menus/TitleState.h"
#include "src/States/results/TreasureShare.h"
#include "src/items/Espadin.h"
#include "src/resource/Resource.h"
#include "src/ui/LabelButton.h"
#include "tests/States/results/ResultsFixture.h"

namespace results_test {
namespace {

using resource::Resource;

// Picks one board's posts, in the order they were made. They are copies, so later posts do not
// disturb them.
std::vector<platform::testing::RecordingGameBackend::Score> postsTo(const ResultsFixture& game,
                                                                    std::string_view board) {
    std::vector<platform::testing::RecordingGameBackend::Score> posts;
    for (const auto& score : game.rig.backend.scores) {
        if (score.leaderboard == board) {
            posts.push_back(score);
        }
    }
    return posts;
}

TEST(ResultsScreen, ShowsTheCountsAndPostsTheScoreOnceAtCreationAndTheTreasuresOnTheFirstUpdate) {
    struct Case {
        std::uint32_t coins;
        std::uint32_t captured;
        int treasures;  // 0, or the sword alone
    };
    // The second case uses different numbers for coins, captures and treasures, so a mix-up
    // between them would show.
    for (const Case& c : {Case{0, 0, 0}, Case{1250, 7, 1}}) {
        SCOPED_TRACE(c.coins);
        ResultsFixture game;
        World::COINS_COLLECTED = c.coins;
        World::ENEMIES_COLLECTED = c.captured;
        if (c.treasures > 0) {
            ResultsFixture::own({items::Espadin::KEY});
        }
        GameOverState& results = game.reachResults(true);

        EXPECT_EQ(results.scoreText->text(), std::to_string(c.coins));
        EXPECT_EQ(results.enemiesText->text(), std::to_string(c.captured));
        // The screen goes on updating for two more seconds, so a score posted on each update would
        // turn up here as more than one entry.
        game.rig.run(2);
        auto scores = postsTo(game, "clasificacion");
        ASSERT_EQ(scores.size(), 1u);
        EXPECT_EQ(scores[0].value, static_cast<int>(c.coins));
        EXPECT_EQ(scores[0].playerName, GlobalData::GetInstance()->DEVICE_ID());
        auto treasures = postsTo(game, "tesoros");
        ASSERT_EQ(treasures.size(), 1u) << "posted also when nothing was found";
        // The posted value is how many treasures were found, here 0 or 1.
        EXPECT_EQ(treasures[0].value, c.treasures);
        EXPECT_EQ(treasures[0].playerName, GlobalData::GetInstance()->DEVICE_ID());
        EXPECT_EQ(results.totalTesoros, c.treasures);
    }
}

TEST(ResultsScreen, LockingTheHudAndTheWinOrLossMarksAndSounds) {
    for (bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        ResultsFixture game;
        GameOverState& results = game.reachResults(won);

        EXPECT_FALSE(World::JOYSTICK->enabled);
        EXPECT_FALSE(World::MOCHILA->enabled);
        EXPECT_FALSE(World::MAPA->enabled);
        EXPECT_FALSE(GlobalData::GetInstance()->PALO_BTN()->enabled);

        // The cache is asked by pack name for the pictures the screen should be using, so
        // comparing pointers is enough.
        platform::TextureCache& textures = game.rig.engine().textures();
        const platform::Texture* silhouette = textures.get(Resource::SILUETA_BULLY.packName);
        // Winning changes the first mark alone; the other two stay silhouettes either way.
        EXPECT_EQ(results.silueta1->texture(),
                  won ? textures.get(Resource::BULLY1_ITEM.packName) : silhouette);
        EXPECT_EQ(results.silueta2->texture(), silhouette);
        EXPECT_EQ(results.silueta3->texture(), silhouette);

        // Null means the sound was never played at all, which is stricter than heard() being
        // false.
        const platform::FakePlayback* boos = game.lastPlay(Resource::AMBIENTE_DEAD_FX.packName);
        const platform::FakePlayback* applause = game.lastPlay(Resource::APPLAUSE.packName);
        if (won) {
            EXPECT_EQ(boos, nullptr);
            ASSERT_NE(applause, nullptr);
            EXPECT_DOUBLE_EQ(applause->volume, 1.0);
        } else {
            EXPECT_EQ(applause, nullptr);
            ASSERT_NE(boos, nullptr);
            EXPECT_DOUBLE_EQ(boos->volume, 0.5);
            EXPECT_TRUE(game.heard(Resource::MUSIC_COMPLETE.packName)) << "the end music over the boos";
        }
        // Asks heard() and not lastPlay(), because the end picture's music may have played before;
        // it only has to be silent by now.
        EXPECT_FALSE(game.heard(Resource::LOSE_MUSIC.packName)) << "the end picture's music is muted";
    }
}

TEST(ResultsScreen, WithoutTreasuresTheBannerStaysHiddenAndWithOneItSlidesInFromTheSecondUpdate) {
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        ResultsFixture game;
        if (owned) {
            ResultsFixture::own({items::Espadin::KEY});
        }
        GameOverState& results = game.reachResults(false);
        game.rig.frame();
        // A hidden banner waits exactly its own width left of the screen, one of 800 at x -800, so
        // its right edge touches x 0.
        EXPECT_EQ(results.bannerTesoros->x, owned ? 0 : -results.bannerTesoros->width);
        EXPECT_EQ(results.museum().buttonCount(), owned ? 1 : 0);
    }
}

TEST(ResultsScreen, WhileCoveredByThePopUpItIsNeitherDrawnNorUpdatedAndShowsAgainAfter) {
    ResultsFixture game;
    GameOverState& results = game.reachResults(true);
    const platform::Texture* back = game.rig.engine().textures().get(Resource::FINAL_BACK_X1.packName);
    const platform::Texture* box = game.rig.engine().textures().get(Resource::POPUP.packName);
    // Forgets the earlier calls, runs one frame and searches only that frame's texture calls. Each
    // use therefore also moves the game on by a frame.
    auto drawn = [&](const platform::Texture* texture) {
        game.rig.renderer.forget();
        game.rig.frame();
        for (const auto& call : game.rig.renderer.callsOf(platform::RecordingRenderer::Call::Kind::Texture)) {
            if (call.texture == texture) {
                return true;
            }
        }
        return false;
    };
    // Shows that the background can be found at all, without which the EXPECT_FALSE below would
    // mean little.
    ASSERT_TRUE(drawn(back));

    game.rig.screens().push(std::make_unique<PopupState>());
    EXPECT_FALSE(drawn(back));
    // The box in the recorded calls proves that frames are still drawn while the background is
    // missing.
    EXPECT_TRUE(drawn(box));
    EXPECT_TRUE(game.level().drawWhenCovered) << "the frozen level shows around the pop-up";

    game.rig.tap(5, 5);
    // The very same screen object comes back, not a newly made one.
    EXPECT_EQ(game.rig.top(), &results);
    EXPECT_TRUE(drawn(back));
}

// True as soon as one of the four controls is enabled, so a false answer means that all of them
// are locked.
bool anyControlEnabled() {
    return World::JOYSTICK->enabled || World::MOCHILA->enabled || World::MAPA->enabled ||
           GlobalData::GetInstance()->PALO_BTN()->enabled;
}

// Worked out from the bag's present position and size. It is only a place to touch and does not
// depend on the bag being enabled.
platform::Point bagCentre() {
    const Inventario_btn& bag = *World::MOCHILA;
    const platform::Point at = bag.absolutePosition();
    return {at.x + bag.width / 2, at.y + bag.height / 2};
}

// A pop-up over the results screen (pushed by hand, or the one a trip to the background leaves) is
// closed by a quick finger: pressed in one frame, lifted in the next, away from the Hud or right on
// the bag button. The four controls stay locked through every frame, and neither that tap nor a
// later one on the bag opens the bag over the results, where nothing would lead back to them.
TEST(ResultsScreen, AfterAPopUpOverItClosesTheLevelsControlsStayLocked) {
    struct Case {
        const char* name;
        bool throughTheBackground;
        bool closeOnTheBag;
    };
    for (const Case& c : {Case{"pushed, closed away from the Hud", false, false},
                          Case{"pushed, closed on the bag", false, true},
                          Case{"background trip, closed on the bag", true, true}}) {
        SCOPED_TRACE(c.name);
        ResultsFixture game;
        GameOverState& results = game.reachResults(false);
        if (c.throughTheBackground) {
            // Leaving and returning, with a frame in between, has to bring up a pop-up by itself;
            // none is pushed by hand on this path.
            game.rig.lifecycle.emit(platform::Lifecycle::Event::Deactivate);
            game.rig.frame();
            game.rig.lifecycle.emit(platform::Lifecycle::Event::Activate);
        } else {
            game.rig.screens().push(std::make_unique<PopupState>());
        }
        game.rig.frame();
        // Both ways must end with a pop-up on top, or the press below would land on the results
        // screen and test something else.
        ASSERT_NE(game.rig.topAs<PopupState>(), nullptr);
        const platform::Point closeAt = c.closeOnTheBag ? bagCentre() : platform::Point{5, 5};

        // The press and the release are sent apart, not as a tap, so that the locks can be checked
        // while the finger is still down.
        game.rig.down(closeAt.x, closeAt.y);
        game.rig.frame();
        EXPECT_FALSE(anyControlEnabled()) << "after the press";
        game.rig.up(closeAt.x, closeAt.y);
        game.rig.frame();
        EXPECT_FALSE(anyControlEnabled()) << "after the release";
        ASSERT_EQ(game.rig.top(), &results);

        const platform::Point bag = bagCentre();
        game.rig.tap(bag.x, bag.y);
        // The locks are checked after each frame, because a control freed for a moment and locked
        // again would escape a single check at the end.
        for (int frame = 0; frame < 90; ++frame) {
            game.rig.frame();
            ASSERT_FALSE(anyControlEnabled()) << "frame " << frame;
        }
        EXPECT_EQ(game.rig.top(), &results) << "the bag did not open over the results";
        // The two are the level and the results on top of it, so nothing was left behind or added.
        EXPECT_EQ(game.rig.screens().size(), 2u);
    }
}

TEST(ResultsScreen, TheExitResetsTheCountersStopsEverySoundDisposesTheLevelAndShowsTheSplash) {
    ResultsFixture game;
    World::COINS_COLLECTED = 300;
    World::ENEMIES_COLLECTED = 4;
    GameOverState& results = game.reachResults(true);
    // Sounds may have been stopped on the way here already, so only the growth of this count tells
    // what the exit did.
    const int stopsBefore = game.rig.audio.stopAllCount();

    // The exit takes the results and the level off the stack, so neither results nor game.level()
    // may be used after this tap.
    game.tapOn(*results.salir_btn);

    EXPECT_EQ(World::COINS_COLLECTED, 0u);
    EXPECT_EQ(World::ENEMIES_COLLECTED, 0u);
    EXPECT_GT(game.rig.audio.stopAllCount(), stopsBefore);
    // The splash stands alone: had it been pushed on top of the others, the size would be 3.
    ASSERT_EQ(game.rig.screens().size(), 1u);
    EXPECT_NE(game.rig.topAs<TitleState>(), nullptr);
    EXPECT_TRUE(game.heard(Resource::MUSIC_INTRO.packName)) << "the splash restarts the menu music";
    EXPECT_EQ(GlobalData::GetInstance()->GAMESTATE(), nullptr) << "the level is gone";
}

TEST(ResultsScreen, TheShareButtonStandsOnAndroidOnlyAndSharesTheScore) {
    {
        // The default setup reports the platform as "LNX 1,0", for which no button is made and the
        // pointer stays null.
        ResultsFixture game;
        EXPECT_EQ(game.reachResults(true).share_Btn, nullptr);
    }
    struct Case {
        int width;
        int height;
        float x;
        float y;
        float scale;
    };
    // On the small screen the button is drawn at 0.75 and its left edge is 800 - 63.75 = 736.25,
    // at the very top. On the larger one it keeps its full size, 100 from the right edge (1136 -
    // 100 = 1036) and 10 down.
    for (const Case& c : {Case{800, 480, 800 - 85 * 0.75f, 0, 0.75f}, Case{1136, 640, 1036, 10, 1}}) {
        SCOPED_TRACE(c.width);
        ResultsFixture game({.width = c.width, .height = c.height, .platformVersion = "AND 4,1"});
        // Set after the fixture has cleared the counts and before the level ends; the shared text
        // below must carry this number.
        World::COINS_COLLECTED = 75;
        GameOverState& results = game.reachResults(true);
        ASSERT_NE(results.share_Btn, nullptr);
        EXPECT_FLOAT_EQ(results.share_Btn->x, c.x);
        EXPECT_FLOAT_EQ(results.share_Btn->y, c.y);
        EXPECT_FLOAT_EQ(results.share_Btn->scale.x, c.scale);

        game.tapOn(*results.share_Btn);
        ASSERT_EQ(game.rig.share.shared.size(), 1u);
        EXPECT_EQ(game.rig.share.shared[0].title, "Ralvoria");
        // The whole text is compared, line break included. The address is taken from the build
        // settings, so the test holds for whichever one they give.
        EXPECT_EQ(game.rig.share.shared[0].text,
                  "¡¡ He conseguido un nuevo record '75' puntos !!\nConsíguelos tú "
                  "también en " +
                      platform::BuildSettings::productUrl());
    }
}

// The messages come from static functions, so no fixture or running game is needed.
TEST(ShareTexts, TheScoreAndTheTreasureMessagesCarryTheirValueAndTheProductAddress) {
    const std::string address = platform::BuildSettings::productUrl();
    // A score of 0 is still written out as a number.
    EXPECT_EQ(RecordShare::message(0),
              "¡¡ He conseguido un nuevo record '0' puntos !!\nConsíguelos tú también en " + address);
    EXPECT_EQ(RecordShare::message(1250),
              "¡¡ He conseguido un nuevo record '1250' puntos !!\nConsíguelos tú también en " + address);
    // The treasure's description goes between the quotes as it is, its full stop included.
    EXPECT_EQ(TreasureShare::message("Un sable."),
              "¡¡ Se ha encontrado un nuevo tesoro !!: 'Un sable.'\nConsíguelos tú también en " + address);
}

}  // namespace
}  // namespace results_test
