/*
 * Opens the bag over a running level and checks its ten object buttons, its layout at four screen
 * setups, and what it borrows from the level: camera, frame rate, sounds and Hud controls. Each
 * test builds its own OverlayStage, gives the player objects through own, and then opens the bag,
 * since ownership decides how the buttons look and whether they answer. Taps go through the rig as
 * screen points, so hit areas and the screen stack are exercised as well. The later tests stack
 * pop-ups and the map on the bag and follow which screen takes a touch and who unlocks the
 * controls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/scene/SceneGroup.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/ViewCamera.h"
#include "platform/text/GlyphText.h"
#include "src/Entities/player/Bruno.h"
#include "src/States/overlays/InventoryState.h"
#include "src/States/overlays/MapaState.h"
#include "src/States/PopupState.h"
#include "src/items/Botella.h"
#include "src/items/Espadin.h"
#include "src/items/Hacha.h"
#include "src/items/Jarron.h"
#include "src/items/Llave.h"
#include "src/items/Mapa.h"
#include "src/items/Pistolon.h"
#include "src/items/Reloj.h"
#include "src/items/Sable.h"
#include "src/resource/Resource.h"
#include "tests/States/overlays/OverlayStage.h"

namespace {

using overlays_test::OverlayStage;
using overlays_test::own;

// Covers nine of the ten objects; the phone is left out because the player has it from the start.
void ownEverything() {
    own<items::Hacha>();
    own<items::Llave>();
    own<items::Mapa>();
    own<items::Pistolon>();
    own<items::Reloj>();
    own<items::Sable>();
    own<items::Botella>();
    own<items::Jarron>();
    own<items::Espadin>();
}

bool looksOwned(const LabelButton& button) {
    return button.tint.r == 255 && button.tint.g == 255 && button.tint.b == 255 && button.alpha == 1;
}

// Not the plain opposite of looksOwned: a button with any other tint or alpha satisfies neither,
// so a half-applied look fails whichever of the two is expected.
bool looksDark(const LabelButton& button) {
    return button.tint.r == 38 && button.tint.g == 38 && button.tint.b == 38 && button.alpha == 0.6f;
}

// The ten buttons in slot order, with the remark each shows.
struct Shown {
    // A pointer to a member, so the table can exist before any bag does. Applying it with
    // bag.*button yields that bag's own LabelButton pointer, which still has to be dereferenced.
    LabelButton* InventoryState::*button;
    const char* remark;
};
// The order carries meaning: the layout test takes the index as the slot number, and other tests
// pick the phone's remark as entry 3 and the watch's as entry 5. Inserting or moving a row shifts
// all of these.
const Shown kShown[] = {
    {&InventoryState::hacha, "Un hacha."},
    {&InventoryState::llave, "Parecen las llaves de una casa. ¿Qué puerta abrirán?."},
    {&InventoryState::mapa, "Es un plano de Velmora. Quizás sirva para orientarme."},
    {&InventoryState::movil,
     "Es mi teléfono móvil, pero no puedo usarlo para llamar… ¡no hay cobertura en el pasado!."},
    {&InventoryState::pistolon, "¡Un pistolón pirata!."},
    {&InventoryState::reloj, "Un reloj de bolsillo. Se parece a uno que tenía mi bisabuelo."},
    {&InventoryState::sable, "¡Un sable! Como los de las películas."},
    {&InventoryState::botella, "Una botella de cristal. Y parece que está llena."},
    {&InventoryState::jarron, "Un jarrón de porcelana precioso. Debe costar mucho dinero."},
    {&InventoryState::espadin, "Una especie de espada pequeña… ¡está manchada de sangre!."},
};

TEST(Bag, OnAFreshLevelOnlyThePhoneIsOwnedAndTheOthersAreDarkAndSilent) {
    OverlayStage stage;
    InventoryState& bag = stage.open<InventoryState>();
    for (const Shown& shown : kShown) {
        const LabelButton& button = *(bag.*shown.button);
        if (shown.button == &InventoryState::movil) {
            EXPECT_TRUE(looksOwned(button));
        } else {
            EXPECT_TRUE(looksDark(button)) << shown.remark;
        }
    }

    // An object that is not owned still receives the tap; the empty text and the zero count show
    // that it gives no answer. The phone's tap afterwards shows that taps do arrive.
    stage.tapOn(*bag.hacha);
    EXPECT_EQ(bag.msgText->text(), "");
    EXPECT_EQ(stage.plays(resource::Resource::TING_FX), 0);

    stage.tapOn(*bag.movil);
    EXPECT_EQ(bag.msgText->text(), kShown[3].remark);
    EXPECT_EQ(stage.plays(resource::Resource::TING_FX), 1);
}

TEST(Bag, EachOwnedObjectPlaysTingAndShowsItsOwnRemark) {
    OverlayStage stage;
    ownEverything();
    InventoryState& bag = stage.open<InventoryState>();
    int tings = 0;
    for (const Shown& shown : kShown) {
        LabelButton& button = *(bag.*shown.button);
        EXPECT_TRUE(looksOwned(button)) << shown.remark;
        // Ting does not overlap itself, so the one from the previous button has to end first.
        // Otherwise the count would stay at 1 while the remarks went on changing.
        stage.endSound(resource::Resource::TING_FX);
        stage.tapOn(button);
        EXPECT_EQ(bag.msgText->text(), shown.remark);
        EXPECT_EQ(stage.plays(resource::Resource::TING_FX), ++tings);
    }
    EXPECT_TRUE(stage.onTop<InventoryState>()) << "the remarks leave the bag open";
}

TEST(Bag, ATapWhileTingStillSoundsShowsTheRemarkWithoutASecondTing) {
    OverlayStage stage;
    ownEverything();
    InventoryState& bag = stage.open<InventoryState>();
    stage.tapOn(*bag.sable);
    stage.tapOn(*bag.reloj);
    EXPECT_EQ(bag.msgText->text(), kShown[5].remark);
    EXPECT_EQ(stage.plays(resource::Resource::TING_FX), 1);
}

TEST(Bag, LaysTheObjectsOutInTheSlotGridOfTheScreensSize) {
    struct Case {
        overlays_test::LevelRig::Size size;
        const char* systemName;
        platform::Point group;
        platform::Point pitch;
        int columns;
        platform::Point drawn;  // a button's size on screen
        platform::Point panelScale;
        int panelHeights;        // how many of its own heights the panel stands above the bottom (0: at 288)
        platform::Point textAt;  // y counted from the panel's top, but at SCALE_FACTOR 1 from the screen's
        float wrap;
        float textScale;
    };
    const Case cases[] = {
        {{800, 480, 1}, "", {20, 50}, {133, 120}, 5, {110, 84}, {2.2f, 1.4f}, 0, {30, 310}, 740, 1},
        {{1280, 720, 2}, "", {115, 100}, {196, 166}, 5, {126, 96}, {3.6f, 1.4f}, 2, {80, 30}, 880, 1.3f},
        {{1136, 640, 2},
         "iPhone OS iPhone5,2",
         {115, 100},
         {196, 166},
         5,
         {126, 96},
         {3.2f, 1.4f},
         2,
         {45, 45},
         1091,
         1},
        {{1920, 1080, 3}, "", {60, 150}, {276, 246}, 6, {252, 192}, {5.5f, 3.1f}, 3, {75, 75}, 1845, 1.2f},
    };
    for (const Case& c : cases) {
        // Declared ahead of the stage, so it is destroyed after it, and handed over before the bag
        // opens, because the 1136 x 640 layout depends on the system name.
        platform::testing::FakeDeviceQuery device;
        device.systemNameText = c.systemName;
        OverlayStage stage(c.size);
        stage.rig.data->useDevice(device);
        InventoryState& bag = stage.open<InventoryState>();
        const std::string which = std::to_string(c.size.width) + " " + c.systemName;

        for (std::size_t slot = 0; slot < std::size(kShown); ++slot) {
            const platform::Rect area = (bag.*kShown[slot].button)->hitArea();
            // Slots fill row by row. With 5 columns slot 7 is column 2, row 1, which at 800 x 480
            // puts it at x = 20 + 2 * 133 = 286 and y = 50 + 120 = 170. With the 6 columns of 1920
            // x 1080 it is column 1, row 1, at 336, 396. The division must happen on integers,
            // before the cast, to drop the remainder.
            const auto column = static_cast<float>(static_cast<int>(slot) % c.columns);
            const auto row = static_cast<float>(static_cast<int>(slot) / c.columns);
            EXPECT_FLOAT_EQ(area.x, c.group.x + column * c.pitch.x) << which << " slot " << slot;
            EXPECT_FLOAT_EQ(area.y, c.group.y + row * c.pitch.y) << which << " slot " << slot;
            EXPECT_FLOAT_EQ(area.w, c.drawn.x) << which;
            EXPECT_FLOAT_EQ(area.h, c.drawn.y) << which;
        }

        const platform::SheetSprite& panel = *bag.panel;
        const float panelY = c.panelHeights == 0
                                 ? 288
                                 : static_cast<float>(c.size.height - c.panelHeights * panel.frameHeight());
        EXPECT_FLOAT_EQ(panel.y, panelY) << which;
        EXPECT_FLOAT_EQ(panel.x, 0) << which;
        EXPECT_FLOAT_EQ(panel.scale.x, c.panelScale.x) << which;
        EXPECT_FLOAT_EQ(panel.scale.y, c.panelScale.y) << which;
        EXPECT_FLOAT_EQ(panel.width, static_cast<float>(c.size.width)) << which;
        EXPECT_FLOAT_EQ(panel.height, 240) << which;
        EXPECT_FLOAT_EQ(panel.alpha, 0.25f) << which;

        // The text's place, wrap width and scale are checked with a remark showing. The phone
        // serves here because nothing has to be added to the inventory first.
        stage.tapOn(*bag.movil);
        const platform::GlyphText& text = *bag.msgText;
        EXPECT_FLOAT_EQ(text.x, c.textAt.x) << which;
        EXPECT_FLOAT_EQ(text.y, c.panelHeights == 0 ? c.textAt.y : panelY + c.textAt.y) << which;
        EXPECT_FLOAT_EQ(text.width, c.wrap) << which << ": the remark wraps at this width";
        EXPECT_FLOAT_EQ(text.scale.x, c.textScale) << which;

        const platform::SheetSprite& back = *bag.back;
        // The smaller ratio would just fit the background inside the screen, and 0.1 is then added
        // to it: ratios of 1.5 and 2 would give 1.6. Both axes share the result, so the picture
        // keeps its proportions.
        const float fit = std::min(static_cast<float>(c.size.width) / back.width,
                                   static_cast<float>(c.size.height) / back.height) +
                          0.1f;
        EXPECT_FLOAT_EQ(back.scale.x, fit) << which;
        EXPECT_FLOAT_EQ(back.scale.y, fit) << which;
        EXPECT_FLOAT_EQ(bag.close_btn->x, static_cast<float>(c.size.width - 100)) << which;
        EXPECT_FLOAT_EQ(bag.close_btn->y, 60) << which;
    }
}

TEST(Bag, OpeningFreezesTheViewAndTheSoundsAndClosingGivesThemBack) {
    // Scale factor 2 gives the level a zoom of 2, so the bag's zoom of 1 and the later return to 2
    // are real changes. At the default size both would be 1.
    OverlayStage stage({1280, 720, 2});
    // Lets the camera move off the origin. With a scroll of 0 from the start, neither the reset on
    // opening nor the restoring on closing could be told apart from doing nothing.
    stage.rig.frames(5);
    platform::ViewCamera& camera = stage.rig.engine.camera();
    const platform::Point scroll = camera.scroll();
    ASSERT_NE(scroll.x, 0) << "the camera follows the player into the town";
    // A reference to the live playback, so the later checks read its current volume, while
    // ambienceVolume keeps the value from before the bag opened.
    const platform::FakePlayback& ambience = *stage.rig.lastPlayback(resource::Resource::AMBIENTE_FX);
    const double ambienceVolume = ambience.volume;
    ASSERT_GT(ambienceVolume, 0);

    InventoryState& bag = stage.open<InventoryState>();
    EXPECT_EQ(stage.rig.engine.frameRate(), 30);
    EXPECT_EQ(camera.zoom(), 1);
    EXPECT_EQ(camera.target(), nullptr);
    EXPECT_FLOAT_EQ(camera.scroll().x, 0);
    EXPECT_TRUE(stage.hudEnabled(false));
    EXPECT_DOUBLE_EQ(ambience.volume, 0) << "the level's sounds are muted";
    EXPECT_EQ(stage.plays(resource::Resource::OPEN_INVENTARIO), 1);

    stage.tapOn(*bag.close_btn);
    EXPECT_EQ(stage.rig.top(), &stage.level);
    EXPECT_EQ(stage.rig.engine.frameRate(), 60);
    EXPECT_EQ(camera.zoom(), 2);
    EXPECT_EQ(camera.target(), stage.rig.data->PLAYER());
    EXPECT_FLOAT_EQ(camera.scroll().x, scroll.x);
    EXPECT_FLOAT_EQ(camera.scroll().y, scroll.y);
    EXPECT_TRUE(stage.hudEnabled(true));
    EXPECT_DOUBLE_EQ(ambience.volume, ambienceVolume);

    stage.open<InventoryState>();
    EXPECT_EQ(stage.plays(resource::Resource::OPEN_INVENTARIO), 2) << "the zipper sounds at every opening";
}

// The pop-up the application's deactivation pushes over the bag unlocks the four controls as it
// closes, though the bag it leaves on top had locked them. (With the map owned, the tap's end
// leaves the map button as it is.)
TEST(Bag, APopUpOverTheBagLeavesAllFourControlsEnabledWhenItCloses) {
    OverlayStage stage;
    own<items::Mapa>();
    stage.open<InventoryState>();
    ASSERT_TRUE(stage.hudEnabled(false));
    stage.rig.engine.screens().push(std::make_unique<PopupState>());
    stage.rig.frame();
    EXPECT_TRUE(stage.hudEnabled(false));

    // The point falls in the gap between two objects of the second row: the third ends at 286 +
    // 110 = 396 and the fourth starts at 419. The touch therefore cannot set off a remark,
    // whichever screen receives it.
    stage.rig.touch(overlays_test::Phase::Down, 400, 240);
    stage.rig.frame();
    EXPECT_TRUE(stage.onTop<InventoryState>()) << "one touch closes only the pop-up";
    EXPECT_TRUE(stage.hudEnabled(true));
    stage.rig.touch(overlays_test::Phase::Up, 400, 240);
    stage.rig.frame();
    EXPECT_TRUE(stage.onTop<InventoryState>());
    EXPECT_TRUE(stage.hudEnabled(true));
}

// The touch that closes a pop-up over the level ends with the pop-up: a quick tap on the bag button
// closes the pop-up and opens nothing; the next tap there opens the bag.
TEST(Bag, TheTapThatClosesAPopUpOnTheBagButtonDoesNotOpenTheBag) {
    // Both sizes are needed because the bag button opens the bag at once at the small one and
    // after a fade at the large one.
    for (const level_test::RigSize size : {level_test::RigSize{}, level_test::RigSize{1280, 720, 2}}) {
        SCOPED_TRACE(size.width);
        OverlayStage stage(size);
        const platform::Point bag{World::MOCHILA->x + World::MOCHILA->width / 2,
                                  World::MOCHILA->y + World::MOCHILA->height / 2};
        stage.rig.engine.screens().push(std::make_unique<PopupState>());
        stage.rig.frame();

        stage.tapAt(bag.x, bag.y);
        // Gives a fade time to finish. Checked right after the tap, the level would still be on
        // top at 1280 x 720 even if the tap had started opening the bag.
        stage.rig.frames(62);
        EXPECT_EQ(stage.rig.top(), &stage.level) << "the closing tap opened nothing";
        EXPECT_TRUE(stage.hudEnabled(true));

        stage.tapAt(bag.x, bag.y);
        stage.rig.frames(62);
        EXPECT_TRUE(stage.onTop<InventoryState>());
    }
}

TEST(Bag, TheMapsRemarkEnablesTheMapButtonWhichThenOpensTheMapOverTheBag) {
    OverlayStage stage;
    own<items::Mapa>();
    InventoryState& bag = stage.open<InventoryState>();
    ASSERT_FALSE(World::MAPA->enabled);

    stage.tapOn(*bag.mapa);
    EXPECT_TRUE(World::MAPA->enabled);
    EXPECT_FALSE(World::JOYSTICK->enabled) << "only the map button";
    EXPECT_TRUE(stage.onTop<InventoryState>()) << "the remark's tap opens nothing";

    const platform::FakePlayback& ambience = *stage.rig.lastPlayback(resource::Resource::AMBIENTE_FX);
    stage.tapAt(World::MAPA->x + 50, World::MAPA->y + 50);
    ASSERT_TRUE(stage.onTop<MapaState>());
    EXPECT_GT(ambience.volume, 0) << "the map unmutes what the bag muted";

    // This is 20 pixels from the right edge and 20 from the top, inside the map's closing area.
    stage.tapAt(800 - 20, 20);
    EXPECT_TRUE(stage.onTop<InventoryState>()) << "the bag is back once the map closes";
}

TEST(Bag, TheHudBagButtonOpensTheBagAtOnceOrAfterItsFadeAtLargerSizes) {
    OverlayStage small;
    small.tapAt(World::MOCHILA->x + 50, World::MOCHILA->y + 50);
    EXPECT_TRUE(small.onTop<InventoryState>());
    // The level and one bag. A tap is both a press and a release, so a button reacting to each of
    // them would leave three screens here.
    EXPECT_EQ(small.rig.engine.screens().size(), 2u) << "opened once";

    OverlayStage large({1280, 720, 2});
    large.tapAt(World::MOCHILA->x + 75, World::MOCHILA->y + 75);
    EXPECT_FALSE(large.onTop<InventoryState>()) << "the view fades to black first";
    large.rig.frames(62);
    ASSERT_TRUE(large.onTop<InventoryState>());
    // The same view state as when the bag is pushed directly: the way through the fade must not
    // leave the level's zoom or its camera target behind.
    EXPECT_EQ(large.rig.engine.camera().zoom(), 1);
    EXPECT_EQ(large.rig.engine.camera().target(), nullptr);
    EXPECT_EQ(large.rig.engine.frameRate(), 30);
}

}  // namespace
