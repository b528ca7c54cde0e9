/*
 * Checks the treasure grid on the results screen and the museum view that opens from it.
 * ResultsFixture::own sets the treasures before reachResults builds the screen, which then has a
 * button for each owned one. A tap on a button slides the background out and museo_back in, then
 * fades in the bubble and shows its text; the exit button undoes this, and leaves the screen when
 * no view is open. bubble() and text() are null once the view is closed, so they may be read
 * through only while it is open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/BuildSettings.h"
#include "platform/scene/SceneGroup.h"
#include "platform/scene/SheetSprite.h"
#include "platform/text/GlyphText.h"
#include "src/GlobalData.h"
#include "src/States/results/MuseumView.h"
#include "src/items/Espadin.h"
#include "src/items/Hacha.h"
#include "src/items/Pistolon.h"
#include "src/items/Reloj.h"
#include "src/items/Sable.h"
#include "src/resource/Resource.h"
#include "src/ui/LabelButton.h"
#include "tests/States/results/ResultsFixture.h"
#include "tests/States/results/TreasureButtons.h"

namespace results_test {
namespace {

using resource::Resource;

// Counts entries in the member list, not different buttons: share_Btn added a second time would
// give 2.
int shareButtonsOn(GameOverState& results) {
    int count = 0;
    results.members().forEachMember(
        [&](platform::SceneObject& member) { count += &member == results.share_Btn ? 1 : 0; });
    return count;
}

TEST(MuseumGrid, OwnedTreasuresTakeTheirSlotsAndSlotZeroBelongsToTheAxeAlone) {
    struct Case {
        int width;
        int height;
        bool all;  // else the small sword alone
        int lastSlotColumn;
        int lastSlotRow;
        float pitchX;
        float pitchY;
        float gridBelowBanner;
    };
    // Slots fill row by row, and slot 8 is the last of the nine. At 800 wide it still lies in row
    // 0. At 1136 it starts row 1, which gives 8 columns; at 1920 it is column 2 of row 1, so there
    // are 8 - 2 = 6 columns, and the button stands at x = 2 * 176 = 352, y = 146.
    const Case cases[] = {
        {800, 480, false, 1, 0, 95, 82, 11},
        {800, 480, true, 8, 0, 95, 82, 11},
        {1136, 640, true, 0, 1, 136, 106, 32},
        {1920, 1080, true, 2, 1, 176, 146, 83},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << (c.all ? " all" : " small sword"));
        ResultsFixture game({.width = c.width, .height = c.height});
        if (c.all) {
            ResultsFixture::ownAll();
        } else {
            // Without the axe slot 0 stays empty: the single button stands in column 1, at x = 95.
            ResultsFixture::own({items::Espadin::KEY});
        }
        GameOverState& results = game.reachResults(true);
        const std::vector<LabelButton*> buttons = treasureButtons(results);
        ASSERT_EQ(buttons.size(), c.all ? 9u : 1u);
        EXPECT_EQ(results.totalTesoros, static_cast<int>(buttons.size()));

        const platform::SceneGroup& grid = *results.museum().grid();
        EXPECT_FLOAT_EQ(grid.x, 1);
        EXPECT_FLOAT_EQ(grid.y, results.bannerTesoros->y + c.gridBelowBanner);
        const LabelButton& last = *buttons.back();
        EXPECT_FLOAT_EQ(last.x, c.lastSlotColumn * c.pitchX);
        EXPECT_FLOAT_EQ(last.y, c.lastSlotRow * c.pitchY);
        if (c.all) {
            EXPECT_FLOAT_EQ(buttons.front()->x, 0) << "the axe in slot 0";
            EXPECT_EQ(buttons.back()->texto, MuseumView::treasures().back().text);
        } else {
            EXPECT_EQ(last.texto, MuseumView::treasures()[1].text);
        }
        EXPECT_EQ(last.scrollFactor.x, 0);
        EXPECT_FALSE(last.zoomed);
    }
}

TEST(MuseumGrid, EachButtonGrowsToItsTargetOneTenthOfASecondAfterTheOneBefore) {
    ResultsFixture game;
    // Five buttons, so that the last still grows when the results screen has been up a little while.
    ResultsFixture::own(
        {items::Hacha::KEY, items::Reloj::KEY, items::Sable::KEY, items::Pistolon::KEY, items::Espadin::KEY});
    GameOverState& results = game.reachResults(true);
    const auto ratio = static_cast<float>(GlobalData::GetInstance()->SCREEN_RATIO());
    const std::vector<LabelButton*> buttons = treasureButtons(results);
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_FLOAT_EQ(buttons[0]->scale.x, ratio) << "the first at full size at once";
    // The fifth button comes 4 * 0.1 = 0.4 s after the first, so this check depends on
    // reachResults returning before then.
    EXPECT_LT(buttons[4]->scale.x, ratio);
    game.rig.run(0.25);
    for (const LabelButton* button : buttons) {
        EXPECT_FLOAT_EQ(button->scale.x, ratio);
    }
}

TEST(MuseumView, EveryTextIsTheCuratorsFewSentencesAboutOnePiece) {
    for (const MuseumView::Treasure& treasure : MuseumView::treasures()) {
        SCOPED_TRACE(treasure.key);
        std::size_t characters = 0;
        for (unsigned char byte : treasure.text) {
            // Counts characters rather than bytes: UTF-8 continuation bytes have the form 10xxxxxx
            // and are skipped, so the two bytes of "ú" (C3 BA) count as 1.
            characters += (byte & 0xC0) != 0x80 ? 1 : 0;
        }
        EXPECT_GE(characters, 80u);
        EXPECT_LE(characters, 230u);
    }
}

TEST(MuseumView, ATapOpensTheViewAndTheBubbleShowsTheTextAfterTheSlideAndFade) {
    ResultsFixture game;
    ResultsFixture::own({items::Hacha::KEY, items::Pistolon::KEY});
    GameOverState& results = game.reachResults(true);
    game.rig.run(0.5);
    const std::vector<LabelButton*> buttons = treasureButtons(results);
    ASSERT_EQ(buttons.size(), 2u);
    const float backgroundWidth = results.background->width;
    // The museum's background waits one width to the right, out of view, until a tap brings it in.
    EXPECT_FLOAT_EQ(results.museo_back->x, backgroundWidth);

    game.tapOn(*buttons[1]);

    EXPECT_TRUE(results.onMuseo);
    EXPECT_EQ(results.itemSelected, buttons[1]);
    EXPECT_TRUE(game.heard(Resource::TING_FX.packName));
    ASSERT_NE(results.museum().bubble(), nullptr);
    ASSERT_NE(results.museum().text(), nullptr);
    // Bubble and text exist from the tap on, but the text stays hidden until the bubble has faded
    // in.
    EXPECT_FALSE(results.museum().text()->visible);
    EXPECT_FLOAT_EQ(results.museum().bubble()->x, 800 - results.museum().bubble()->width - 30);

    game.rig.run(1.1);
    EXPECT_FLOAT_EQ(results.museo_back->x, 0);
    EXPECT_FLOAT_EQ(results.background->x, -backgroundWidth);
    for (const platform::SceneObject* part : {static_cast<platform::SceneObject*>(results.itemsp),
                                              static_cast<platform::SceneObject*>(results.scoreText),
                                              static_cast<platform::SceneObject*>(results.title),
                                              static_cast<platform::SceneObject*>(results.silueta1)}) {
        EXPECT_FLOAT_EQ(part->alpha, 0);
    }
    // hr marks the chosen treasure: it takes the button's x, while its y hangs on the banner.
    EXPECT_FLOAT_EQ(results.hr->alpha, 1);
    EXPECT_FLOAT_EQ(results.hr->x, buttons[1]->x);
    EXPECT_FLOAT_EQ(results.hr->y, results.bannerTesoros->y + 42 + 10);
    EXPECT_FALSE(results.museum().text()->visible);

    // Another treasure while the bubble fades in: the text changes before it shows.
    game.tapOn(*buttons[0]);
    // The second tap does not start the opening over: 1.1 s of it had passed without the text, and
    // 0.6 s more are enough.
    game.rig.run(0.6);
    EXPECT_FLOAT_EQ(results.museum().bubble()->alpha, 1);
    EXPECT_TRUE(results.museum().text()->visible);
    EXPECT_EQ(results.museum().text()->text(), MuseumView::treasures()[0].text);
    EXPECT_FLOAT_EQ(results.hr->x, buttons[0]->x);
    EXPECT_FLOAT_EQ(results.hr->y, results.bannerTesoros->y + 42 + 10) << "the same y for every treasure";
}

TEST(MuseumView, TheExitFirstClosesTheViewAndOnlyASecondTapLeaves) {
    ResultsFixture game;
    ResultsFixture::own({items::Sable::KEY});
    GameOverState& results = game.reachResults(true);
    game.rig.frame();
    LabelButton& sable = *treasureButtons(results).at(0);
    game.tapOn(sable);
    // Long enough for slide and fade to finish, so the exit closes a view that is fully open.
    game.rig.run(2);

    game.tapOn(*results.salir_btn);

    EXPECT_FALSE(results.onMuseo);
    EXPECT_EQ(results.itemSelected, nullptr);
    EXPECT_EQ(results.museum().bubble(), nullptr);
    EXPECT_EQ(results.museum().text(), nullptr);
    EXPECT_EQ(game.rig.top(), &results) << "the results screen stays";
    game.rig.run(1.1);
    EXPECT_FLOAT_EQ(results.museo_back->x, results.background->width);
    EXPECT_FLOAT_EQ(results.background->x, 0);
    EXPECT_FLOAT_EQ(results.itemsp->alpha, 1);
    EXPECT_FLOAT_EQ(results.hr->alpha, 0);

    // Closing in the middle of an opening: the bubble never comes back.
    game.tapOn(sable);
    // The slide is still under way here. The 2 s after the exit would be enough for a bubble to
    // appear if the opening's later steps were still pending.
    game.rig.run(0.5);
    game.tapOn(*results.salir_btn);
    game.rig.run(2);
    EXPECT_EQ(results.museum().bubble(), nullptr);
    EXPECT_FLOAT_EQ(results.museo_back->x, results.background->width);

    // With no view open, the exit takes the results screen off the stack, so nothing may read
    // results from here on.
    game.tapOn(*results.salir_btn);
    EXPECT_EQ(game.rig.screens().size(), 1u) << "the second tap leaves";
}

// Compares addresses alone and does not read through wanted, so it can be asked before the pointer
// is used.
bool onScreen(GameOverState& results, const platform::SceneObject* wanted) {
    bool found = false;
    results.members().forEachMember(
        [&](platform::SceneObject& member) { found = found || &member == wanted; });
    return found;
}

// The closing leaves the bubble where it stood, fully transparent, also when it closes while the
// bubble is still fading in.
TEST(MuseumView, ClosingMakesTheBubbleFullyTransparentAndLeavesItOnTheScreen) {
    ResultsFixture game;
    ResultsFixture::own({items::Sable::KEY});
    GameOverState& results = game.reachResults(true);
    game.rig.frame();
    LabelButton& sable = *treasureButtons(results).at(0);

    // 2 s finds the bubble fully shown, 1.2 s catches it during its fade.
    for (double openFor : {2.0, 1.2}) {
        SCOPED_TRACE(openFor);
        game.tapOn(sable);
        game.rig.run(openFor);
        // Fetched before closing, since bubble() returns null once the view is closed.
        const platform::SheetSprite* bubble = results.museum().bubble();
        ASSERT_NE(bubble, nullptr);
        EXPECT_GT(bubble->alpha, 0);

        game.tapOn(*results.salir_btn);
        // Asked before alpha is read: were the bubble gone from the members, the pointer might
        // dangle.
        ASSERT_TRUE(onScreen(results, bubble));
        EXPECT_FLOAT_EQ(bubble->alpha, 0);
        // A fade-in still running would raise alpha again within this time.
        game.rig.run(1.1);
        EXPECT_FLOAT_EQ(bubble->alpha, 0);
    }
}

TEST(MuseumView, OnAndroidTheShareButtonSharesTheShownTreasureAndStaysOneButton) {
    ResultsFixture game({.width = 1136, .height = 640, .platformVersion = "AND 4,1"});
    ResultsFixture::own({items::Reloj::KEY});
    GameOverState& results = game.reachResults(true);
    game.rig.frame();
    LabelButton& reloj = *treasureButtons(results).at(0);

    // With the opening after the loop there are four in all, so a button added at each would be
    // counted 4 times.
    for (int opening = 0; opening < 3; ++opening) {
        game.tapOn(reloj);
        game.rig.run(2);
        game.tapOn(*results.salir_btn);
        game.rig.run(1.1);
    }
    game.tapOn(reloj);
    game.rig.run(2);
    EXPECT_EQ(shareButtonsOn(results), 1);
    const platform::SheetSprite& bubble = *results.museum().bubble();
    EXPECT_FLOAT_EQ(results.share_Btn->y, bubble.y + bubble.height + 10);

    ASSERT_NE(results.museum().text(), nullptr);
    // Copied, so that the shared text is compared with what the bubble showed before the tap.
    const std::string shown = results.museum().text()->text();
    ASSERT_EQ(shown, reloj.texto) << "the bubble tells about the watch";
    ASSERT_FALSE(shown.empty());

    game.tapOn(*results.share_Btn);
    ASSERT_EQ(game.rig.share.shared.size(), 1u);
    EXPECT_EQ(game.rig.share.shared[0].title, "Ralvoria");
    EXPECT_EQ(game.rig.share.shared[0].text, "¡¡ Se ha encontrado un nuevo tesoro !!: '" + shown +
                                                 "'\nConsíguelos tú también en " +
                                                 platform::BuildSettings::productUrl());

    // Closing moves the share button from under the bubble to the top right: x = 1136 - 100 =
    // 1036.
    game.tapOn(*results.salir_btn);
    EXPECT_FLOAT_EQ(results.share_Btn->x, 1136 - 100);
    EXPECT_FLOAT_EQ(results.share_Btn->y, 10);
}

}  // namespace
}  // namespace results_test
