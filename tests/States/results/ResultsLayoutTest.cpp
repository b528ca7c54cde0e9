/*
 * Checks by geometry, not by pixels, where the pieces of the results screen stand on different
 * screen sizes. Each test enters the level, lets the boy find the axe, shows the results and
 * compares the rectangles that drawn() works out from a picture's position, origin, scale and
 * frame. One suite opens the museum and follows its slide; the other fills the treasure strip and
 * looks for overlaps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/scene/SceneGroup.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/SheetSprite.h"
#include "src/Entities/pickups/Hacha_item.h"
#include "src/Entities/player/Bruno.h"
#include "src/GlobalData.h"
#include "src/States/results/GameOverState.h"
#include "src/States/level/GameState.h"
#include "src/States/results/MuseumView.h"
#include "src/States/PopupState.h"
#include "src/items/Hacha.h"
#include "src/items/core/Inventory.h"
#include "src/ui/LabelButton.h"
#include "tests/States/results/RenderedGame.h"
#include "tests/States/results/ScreenSize.h"
#include "tests/States/results/TreasureButtons.h"

namespace results_test {
namespace {

// Where a picture is drawn on the screen: its frame at its scale about its origin.
struct Drawn {
    float left;
    float top;
    float right;
    float bottom;
};

// Scaling leaves the origin point in place and moves the edges around it. A frame 100 wide at x
// 50, with origin 50, scale 2 and no offset, gets left = 50 + 50 * (1 - 2) = 0 and right = 200, so
// its middle stays at 100.
Drawn drawn(const platform::SheetSprite& picture) {
    const platform::Point at = picture.absolutePosition();
    const float left = at.x - picture.offset.x + picture.origin.x * (1 - picture.scale.x);
    const float top = at.y - picture.offset.y + picture.origin.y * (1 - picture.scale.y);
    return {left, top, left + static_cast<float>(picture.frameWidth()) * picture.scale.x,
            top + static_cast<float>(picture.frameHeight()) * picture.scale.y};
}

// The comparisons are strict, so pieces that only touch, one ending at 100 and the other starting
// there, do not overlap.
bool overlap(const Drawn& a, const Drawn& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// GoogleTest finds this printer through the namespace of Drawn, so the two have to stay together.
void PrintTo(const Drawn& area, std::ostream* out) {
    *out << "(" << area.left << ", " << area.top << ") to (" << area.right << ", " << area.bottom << ")";
}

// The boy walks onto the axe in the real town and reads the message of its find.
void findTheAxe(RenderedGame& game, GameState& level) {
    Hacha_item* axe = nullptr;
    level.itemsGroup().forEachMember([&](platform::SceneObject& member) {
        if (auto* found = dynamic_cast<Hacha_item*>(&member)) {
            axe = found;
        }
    });
    // A failed ASSERT leaves only this function, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(axe, nullptr);
    Bruno& boy = *GlobalData::GetInstance()->PLAYER();
    // Half the boy's size is taken off so that his centre, not his corner, lands on the axe's
    // centre.
    boy.placeAt(axe->centre().x - boy.width / 2, axe->centre().y - boy.height / 2);
    game.frame();
    // The limit of five taps keeps a pop-up that never closes from hanging the test.
    for (int taps = 0; taps < 5 && dynamic_cast<PopupState*>(level.engine().screens().top()); ++taps) {
        game.tap(1, 1);
    }
    ASSERT_TRUE(items::Inventory::getInstance().status(items::Hacha::KEY, items::Hacha::FOUND));
}

class WideResults : public ::testing::TestWithParam<ScreenSize> {};

// The results background is scaled to the screen's width. The museum picture waits just right of it,
// out of sight, and once slid in covers the whole screen: no band of the frozen level's Hud shows.
TEST_P(WideResults, TheMuseumIsOutOfSightUntilItSlidesInAndThenCoversTheScreen) {
    const ScreenSize size = GetParam();
    RenderedGame game(size.width, size.height);
    GameState& level = game.enterLevel();
    ASSERT_NO_FATAL_FAILURE(findTheAxe(game, level));
    GameOverState& results = game.showResults(120, 3, false);
    const auto width = static_cast<float>(size.width);
    const auto height = static_cast<float>(size.height);
    EXPECT_GE(drawn(*results.background).right, width);
    EXPECT_GE(drawn(*results.museo_back).left, width) << "out of sight before the museum opens";

    const std::vector<LabelButton*> buttons = treasureButtons(results);
    // Only the axe was found, so there is a single button and front() is the axe's.
    ASSERT_EQ(buttons.size(), 1u);
    const platform::Rect area = buttons.front()->hitArea();
    game.tap(area.x + area.w / 2, area.y + area.h / 2);
    // The waiting time covers the slide and then the bubble, with 0.2 s to spare.
    game.run(MuseumView::kSlideSeconds + MuseumView::kBubbleSeconds + 0.2);
    ASSERT_TRUE(results.onMuseo);

    const Drawn museum = drawn(*results.museo_back);
    EXPECT_LE(museum.left, 0);
    EXPECT_LE(museum.top, 0);
    EXPECT_GE(museum.right, width) << ::testing::PrintToString(museum);
    EXPECT_GE(museum.bottom, height) << ::testing::PrintToString(museum);
    EXPECT_LE(drawn(*results.background).right, 0) << "the results background is out of sight";
    ASSERT_NE(results.museum().bubble(), nullptr);
    EXPECT_LE(drawn(*results.museum().bubble()).right, width) << "the bubble stands on the museum";
}

class TreasureStrip : public ::testing::TestWithParam<ScreenSize> {};

// With all nine treasures the strip's buttons, one or two rows of them, stand clear of the score
// panel (its last row names the boss), of the three boss marks beside it and of the exit button.
TEST_P(TreasureStrip, TheTreasureButtonsLeaveTheScorePanelAndTheBossMarksInSight) {
    const ScreenSize size = GetParam();
    RenderedGame game(size.width, size.height);
    GameState& level = game.enterLevel();
    ASSERT_NO_FATAL_FAILURE(findTheAxe(game, level));
    items::Inventory& inventory = items::Inventory::getInstance();
    for (const MuseumView::Treasure& treasure : MuseumView::treasures()) {
        // The axe is found already, and toggling it again would take it back out of the strip.
        if (!inventory.status(treasure.key, items::Hacha::FOUND)) {
            inventory.toggleState(treasure.key, items::Hacha::FOUND);
        }
    }
    GameOverState& results = game.showResults(120, 3, true);
    // Draws one more frame before the positions are read; the picture itself is not used.
    game.shoot("treasure_strip_" + nameOf(size));

    const std::vector<LabelButton*> buttons = treasureButtons(results);
    ASSERT_EQ(buttons.size(), 9u);
    // Checked first, because buttons on a banner still waiting off the screen would overlap
    // nothing and the loop below would prove nothing.
    EXPECT_FLOAT_EQ(results.bannerTesoros->x, 0);
    const platform::SheetSprite* covered[] = {results.itemsp, results.silueta1, results.silueta2,
                                              results.silueta3, results.salir_btn};
    for (const LabelButton* button : buttons) {
        for (const platform::SheetSprite* piece : covered) {
            EXPECT_FALSE(overlap(drawn(*button), drawn(*piece)))
                << ::testing::PrintToString(drawn(*button)) << " over "
                << ::testing::PrintToString(drawn(*piece));
        }
    }
}

// The shapes run from 4 to 3 (2048 by 1536) to more than 2 to 1 (2340 by 1080).
INSTANTIATE_TEST_SUITE_P(ScreenSizes, TreasureStrip,
                         ::testing::Values(ScreenSize{1136, 640}, ScreenSize{1920, 1080},
                                           ScreenSize{2340, 1080}, ScreenSize{2048, 1536}),
                         sizeName);

// Both screens are more than twice as wide as they are high. A 16 to 9 picture fitted to the
// height of 1080 would be 1920 wide and leave 420 of the 2340 pixels bare.
INSTANTIATE_TEST_SUITE_P(ScreenSizes, WideResults,
                         ::testing::Values(ScreenSize{2340, 1080}, ScreenSize{2960, 1440}), sizeName);

}  // namespace
}  // namespace results_test
