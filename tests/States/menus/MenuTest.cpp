/*
 * Checks the main menu: how its buttons arrive, where they lead, what it shares, what it draws and
 * how it is laid out for each screen size. Most tests start the rig directly on OptionsState and
 * tap a button by its index, in the order play, ranking, story, credits, book. A button acts only
 * once transitionComplete is set, about three seconds after the menu starts, so most tests run 3.1
 * s first. A tap then starts a fade of about one second, and the new screen replaces the menu when
 * it ends. The layout tests call static functions and need no rig.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/BuildSettings.h"
#include "platform/scene/SceneGroup.h"
#include "platform/scene/ViewCamera.h"
#include "platform/video/TextureCache.h"
#include "src/GlobalData.h"
#include "src/States/pages/ClasificacionState.h"
#include "src/States/pages/CreditosState.h"
#include "src/States/menus/LevelsState.h"
#include "src/States/menus/MenuFrame.h"
#include "src/States/menus/OptionsState.h"
#include "src/States/menus/ProductShare.h"
#include "src/resource/Resource.h"
#include "src/ui/LabelButton.h"
#include "tests/States/menus/FrontendRig.h"

namespace {

using frontend_test::FrontendRig;
using platform::RecordingRenderer;

platform::Point centreOf(const LabelButton& button) {
    // The hit area already includes scale and group position, so the centre is right while a
    // button is still moving.
    platform::Rect area = button.hitArea();
    return {area.x + area.w / 2, area.y + area.h / 2};
}

OptionsState* startMenu(FrontendRig& rig) {
    rig.start({.first = [] { return std::make_unique<OptionsState>(); }, .pushMessage = {}});
    return rig.topAs<OptionsState>();
}

// The game started on the main menu of an 800 x 480 screen.
class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        menu_ = startMenu(rig_);
        ASSERT_NE(menu_, nullptr);
    }

    void tapButton(FrontendRig& rig, int index) {
        // The button is looked up in menu_, so a test that reaches a new menu must point menu_ at
        // it before calling this again.
        platform::Point at = centreOf(*menu_->buttons()[static_cast<std::size_t>(index)]);
        rig.tap(at.x, at.y);
    }

    FrontendRig rig_;
    OptionsState* menu_ = nullptr;
};

TEST_F(MenuTest, ButtonsDropInOneAfterTheOtherAndActOnlyOnceAllHaveLanded) {
    rig_.run(1.1);
    const auto& buttons = menu_->buttons();
    EXPECT_GT(buttons[0]->alpha, 0);
    EXPECT_FLOAT_EQ(buttons[1]->alpha, 0);  // still waiting for its delay, above the frame
    // The button waits its full box height, 417 pixels, above the frame.
    EXPECT_FLOAT_EQ(buttons[1]->y, -417);
    tapButton(rig_, 0);
    // With the frames already run this makes 86, or 2.87 s, just short of the three seconds. The
    // tap that follows is therefore still too early.
    rig_.run(1.7);
    EXPECT_FALSE(menu_->transitionComplete);
    tapButton(rig_, 0);
    // Runs well past the end of the drop. A tap that had been remembered would show here as a fade
    // or a new screen.
    rig_.run(1.5);
    // The early taps were not remembered.
    EXPECT_EQ(rig_.top(), menu_);
    EXPECT_FALSE(rig_.engine().camera().fading());
    EXPECT_TRUE(menu_->transitionComplete);
    for (int i = 0; i < OptionsState::kButtonCount; ++i) {
        EXPECT_FLOAT_EQ(buttons[static_cast<std::size_t>(i)]->alpha, 1);
        // The step is the button's height times its scale, 71 * 0.65 = 46.15, so neighbours touch
        // without overlapping. The fifth button ends at 130 + 4 * 46.15 = 314.6.
        EXPECT_NEAR(buttons[static_cast<std::size_t>(i)]->y, 130 + 46.15 * i, 1e-3);
    }

    tapButton(rig_, 0);
    // Together with the 0.2 s below this brackets the fade: the menu is still there after 0.9 s
    // and gone after 1.1 s.
    rig_.run(0.9);
    EXPECT_EQ(rig_.top(), menu_);
    rig_.run(0.2);
    EXPECT_NE(rig_.topAs<LevelsState>(), nullptr);
    EXPECT_EQ(rig_.screens().size(), 1u);
}

TEST_F(MenuTest, SecondButtonWithinTheFadeOpensItsScreenAfterAFullNewFade) {
    rig_.run(3.1);
    tapButton(rig_, 0);
    rig_.run(0.5);
    tapButton(rig_, 3);
    // By the end of this run 44 frames, about 1.47 s, have passed since the first tap, more than
    // one fade. The menu is still on top, so the second tap both restarted the fade and changed
    // its destination.
    rig_.run(0.9);
    EXPECT_EQ(rig_.top(), menu_);
    rig_.run(0.2);
    EXPECT_NE(rig_.topAs<CreditosState>(), nullptr);
    EXPECT_EQ(rig_.screens().size(), 1u);
}

// An exit button comes back at once to a new menu, whose buttons drop in again and wait their
// 3 seconds before they act.
TEST_F(MenuTest, AfterAnExitButtonTheNewMenusButtonsWaitThreeSecondsAgain) {
    rig_.run(3.1);
    tapButton(rig_, 3);
    rig_.run(2.2);  // the fade out of the menu and into the credits
    ASSERT_NE(rig_.topAs<CreditosState>(), nullptr);
    rig_.tap(10 + 60, 480 - 38 - 10 + 20);
    // No frames are run after the tap: the exit button replaces the screen without a fade.
    auto* again = rig_.topAs<OptionsState>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(rig_.engine().camera().fading()) << "no fade on the way back";
    EXPECT_FALSE(again->transitionComplete);
    // The first menu was replaced on the way to the credits, so the old pointer must not be used
    // again.
    menu_ = again;

    rig_.run(2.5);
    EXPECT_FALSE(menu_->transitionComplete);
    tapButton(rig_, 0);
    // The new menu has now run for about 3.2 s. That is enough for its buttons to land, and the
    // early tap would have shown a fade by now.
    rig_.run(0.6);
    EXPECT_EQ(rig_.top(), menu_);
    EXPECT_FALSE(rig_.engine().camera().fading()) << "the early tap was not taken";
    EXPECT_TRUE(menu_->transitionComplete);

    tapButton(rig_, 0);
    rig_.run(1.1);
    EXPECT_NE(rig_.topAs<LevelsState>(), nullptr);
}

TEST_F(MenuTest, ShareButtonSendsTheProductMessageFromTheFirstFrame) {
    rig_.frame();
    // The share button does not wait for transitionComplete; one frame after the start is enough.
    rig_.tap(700 + 40, 10 + 30);
    ASSERT_EQ(rig_.share.shared.size(), 1u);
    EXPECT_EQ(rig_.share.shared[0].title, "Ralvoria");
    const std::string& text = rig_.share.shared[0].text;
    EXPECT_EQ(text, ProductShare::message());
    // Exactly one line break, so the message has two lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    EXPECT_NE(text.find("Velmora"), std::string::npos);
    EXPECT_NE(text.find("Bruno"), std::string::npos);
    EXPECT_NE(text.find(platform::BuildSettings::productUrl()), std::string::npos);
    EXPECT_EQ(rig_.top(), menu_);
}

TEST_F(MenuTest, FrameDrawsTheBannerOverTheGroupAndTheShareButtonLast) {
    rig_.run(3.1);
    // Drops the calls recorded while the buttons were dropping in, so what is compared below is a
    // single finished frame.
    rig_.renderer.forget();
    rig_.frame();
    auto drawn = rig_.renderer.callsOf(RecordingRenderer::Call::Kind::Texture);
    // Pictures are compared by pointer, which works because the texture cache returns the same
    // texture for the same name.
    auto texture = [this](const resource::Asset& asset) {
        return rig_.engine().textures().get(asset.packName);
    };
    using R = resource::Resource;
    std::vector<const platform::Texture*> expected = {
        texture(R::FINAL_BACK_X1),     texture(R::BLACK_BOX),    texture(R::JUGAR_BTN),
        texture(R::CLASIFICACION_BTN), texture(R::HISTORIA_BTN), texture(R::CREDITOS_BTN),
        texture(R::ELLIBRO_BTN),       texture(R::BANNER),       texture(R::SHARE_BTN)};
    std::vector<const platform::Texture*> order;
    for (const auto& call : drawn) {
        order.push_back(call.texture);
    }
    EXPECT_EQ(order, expected);
    // At SCALE_FACTOR 1: the group at 800 x 0.65 - 315, the box at (80, 80) in it, scaled 0.8.
    EXPECT_FLOAT_EQ(drawn[1].target.x, 205 + 80);
    EXPECT_FLOAT_EQ(drawn[1].target.y, 1 + 80);
    EXPECT_FLOAT_EQ(drawn[1].target.w, 311 * 0.8f);
    // Index 7 is the banner in the order above. Its left edge is 400 - 245.6 = 154.4.
    EXPECT_FLOAT_EQ(drawn[7].target.x, 400 - 614 * 0.8f / 2);
}

TEST(MenuLayout, FrameFiguresBySizeOfScreen) {
    struct Case {
        std::uint32_t scaleFactor;
        MenuFrame::Layout layout;
    };
    const std::vector<Case> cases = {{1, {0.65f, 0.8f, 80, 80, 0.8f}},
                                     {2, {0.5f, 0.5f, 160, 130, 1.0f}},
                                     {3, {0.4f, 0.5f, 300, 195, 1.5f}}};
    for (const Case& c : cases) {
        MenuFrame::Layout got = MenuFrame::layoutFor(c.scaleFactor);
        EXPECT_FLOAT_EQ(got.p, c.layout.p);
        EXPECT_FLOAT_EQ(got.f, c.layout.f);
        EXPECT_FLOAT_EQ(got.boxX, c.layout.boxX);
        EXPECT_FLOAT_EQ(got.boxY, c.layout.boxY);
        EXPECT_FLOAT_EQ(got.scale, c.layout.scale);
    }
}

TEST(MenuLayout, ButtonsBySystemAndSizeOfScreen) {
    struct Case {
        const char* system;
        std::uint32_t scaleFactor;
        bool iOS;
        bool android;
        OptionsState::ButtonLayout layout;
    };
    // The system matters as well as the size. At factor 2 iOS differs from the others only in its
    // step, at factor 3 in its x as well, and Android has a larger scale of its own there.
    const std::vector<Case> cases = {
        {"iOS", 1, true, false, {0.65f, 70, 80, 71}},
        {"iOS", 2, true, false, {0.9f, 180, 160, 71}},
        {"iOS", 3, true, false, {1.35f, 330, 240, 101.95f}},
        {"other", 1, false, false, {0.65f, 100, 130, 46.15f}},
        {"other", 2, false, false, {0.9f, 180, 160, 71.95f}},
        {"Android", 3, false, true, {1.95f, 10, 240, 116.15f}},
        {"other", 3, false, false, {1.35f, 10, 240, 101.95f}},
    };
    for (const Case& c : cases) {
        OptionsState::ButtonLayout got = OptionsState::layoutFor(c.scaleFactor, c.iOS, c.android);
        EXPECT_FLOAT_EQ(got.scale, c.layout.scale) << c.system << " " << c.scaleFactor;
        EXPECT_FLOAT_EQ(got.x, c.layout.x) << c.system << " " << c.scaleFactor;
        EXPECT_FLOAT_EQ(got.y, c.layout.y) << c.system << " " << c.scaleFactor;
        // The steps are products and sums of fractions, so a small tolerance is allowed.
        EXPECT_NEAR(got.step, c.layout.step, 1e-4) << c.system << " " << c.scaleFactor;
    }
}

TEST(MenuOnAndroid, AtTheLargestSizeAReleaseWhereTwoButtonsOverlapOpensTheLowerOne) {
    FrontendRig android(2048, 1536, "AND 4,1");
    OptionsState* menu = startMenu(android);
    ASSERT_NE(menu, nullptr);
    android.run(3.1);
    // The first button's drawn bottom lies 22.3 pixels under the second's top.
    platform::Rect first = menu->buttons()[0]->hitArea();
    platform::Rect second = menu->buttons()[1]->hitArea();
    // A button is 71 * 1.95 = 138.45 high but the step is only 116.15, which leaves 22.3 pixels
    // shared by two neighbours.
    EXPECT_NEAR(first.y + first.h - second.y, 22.3, 1e-3);
    // Ten pixels below the second button's top is still inside the first one, so both are under
    // the finger.
    android.tap(first.x + 50, second.y + 10);
    android.run(1.1);
    EXPECT_NE(android.topAs<ClasificacionState>(), nullptr);
}

}  // namespace
