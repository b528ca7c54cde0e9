/*
 * Runs the splash screen in a simulated front end and checks what its entry does to shared state,
 * how its timer leads to the next screen, and where its picture lands. The sound registry and the
 * fonts are static members of SoundManager and World, so entry must reset them, not just add to
 * them. Tests on the fixture begin on an empty screen and push the splash themselves; the pop-up
 * and layout tests let the game start on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/text/GlyphFont.h"
#include "platform/scene/ViewCamera.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundGroup.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/menus/OptionsState.h"
#include "src/States/PopupState.h"
#include "src/States/menus/TitleState.h"
#include "src/World.h"
#include "src/resource/Resource.h"
#include "tests/States/menus/FrontendRig.h"

namespace {

using frontend_test::FrontendRig;
using kovl::SoundManager;
using platform::RecordingRenderer;

// The game started on an empty screen, so that the test sets the sound registry up before the
// splash screen is pushed.
class TitleStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rig_.start({.first = [] { return std::make_unique<platform::Screen>(); }, .pushMessage = {}});
    }

    TitleState& pushTitle() {
        return static_cast<TitleState&>(rig_.screens().push(std::make_unique<TitleState>()));
    }

    FrontendRig rig_;
};

TEST_F(TitleStateTest, EmptiesTheRegistryThenRegistersAndStartsTheMusic) {
    const std::vector<std::uint8_t> bytes{9, 9};
    // Leftovers for the entry to clear: a registered sound that is already playing and a raised
    // debug flag. This sound is playback 0, so the first entry's music is playback 1.
    kovl::EmbeddedSound ting{"snd/ting.ogg", bytes};
    SoundManager::addClass(std::string("ting"), &ting);
    SoundManager::play("ting");
    SoundManager::DEBUGMODE = true;

    pushTitle();

    EXPECT_FALSE(SoundManager::DEBUGMODE);
    EXPECT_EQ(SoundManager::getSoundGroup("ting"), nullptr);
    EXPECT_TRUE(rig_.audio.playback(0).stopped);
    struct Music {
        const char* name;
        double volume;
    };
    for (const Music& music : {Music{"musica", 0.75}, Music{"musicafinal1", 2}, Music{"musicapierde", 2}}) {
        auto group = SoundManager::getSoundGroup(music.name);
        ASSERT_NE(group, nullptr) << music.name;
        EXPECT_DOUBLE_EQ(group->volume, music.volume) << music.name;
        EXPECT_TRUE(group->loop) << music.name;
    }
    ASSERT_EQ(rig_.audio.playingCount(), 1u);
    EXPECT_EQ(rig_.audio.lastPlayback().source, resource::Resource::MUSIC_INTRO.packName);
    EXPECT_DOUBLE_EQ(rig_.audio.lastPlayback().volume, 0.75);

    // Every entry starts the music again from its beginning.
    pushTitle();
    EXPECT_TRUE(rig_.audio.playback(1).stopped);
    EXPECT_EQ(rig_.audio.lastPlayback().source, resource::Resource::MUSIC_INTRO.packName);
    EXPECT_EQ(rig_.audio.playingCount(), 1u);
}

TEST_F(TitleStateTest, BuildsTheSevenFontsAnewOnEveryEntry) {
    const std::u32string& main = TitleState::mainAlphabet();
    EXPECT_EQ(main.size(), 107u);
    // A set drops repeats, so the equal size proves that no character is listed twice.
    EXPECT_EQ(std::set<char32_t>(main.begin(), main.end()).size(), 107u);
    for (char32_t mark : std::u32string(U"ÑñÁúÚ¿¡\\\"@ ")) {
        EXPECT_NE(main.find(mark), std::u32string::npos);
    }
    EXPECT_EQ(TitleState::digitsAlphabet(), U" 1234567890.");

    pushTitle();
    // The reference matters: a copied shared_ptr in this list would keep the first fonts alive
    // past the second entry, and the expiry check at the end would fail.
    struct Font {
        const std::shared_ptr<platform::GlyphFont>& font;
        int size;
        std::size_t glyphs;
    };
    const std::vector<Font> fonts = {
        {World::MAIN_FONT20, 20, 107}, {World::MAIN_FONT24, 24, 107}, {World::MAIN_FONT28, 28, 107},
        {World::MAIN_FONT32, 32, 107}, {World::P8_FONT18, 18, 12},    {World::P8_FONT24, 24, 12},
        {World::P8_FONT32, 32, 12},
    };
    for (const Font& font : fonts) {
        ASSERT_NE(font.font, nullptr);
        EXPECT_EQ(font.font->pixelSize(), font.size);
        EXPECT_EQ(font.font->glyphCount(), font.glyphs);
        EXPECT_EQ(font.font->find(U'A') != nullptr, font.glyphs == 107);
    }
    std::weak_ptr<platform::GlyphFont> first = World::MAIN_FONT24;
    pushTitle();
    EXPECT_TRUE(first.expired());
}

TEST_F(TitleStateTest, FadesToTheMenuAfterThreeSecondsWhateverIsTouched) {
    pushTitle();
    // The sum below counts two steps for each tap, 40 in all. The run after them stops at 2.95 s,
    // and the next 0.1 s takes the timer to 3.05 s, past the start of the fade.
    for (int i = 0; i < 20; ++i) {
        rig_.tap(400, 240);
    }
    rig_.run(3.0 - 40 * FrontendRig::kStep - 0.05);
    EXPECT_NE(rig_.topAs<TitleState>(), nullptr);
    EXPECT_FALSE(rig_.engine().camera().fading());

    rig_.run(0.1);
    EXPECT_TRUE(rig_.engine().camera().fading());
    rig_.run(0.5);
    ASSERT_NE(rig_.topAs<OptionsState>(), nullptr);
    EXPECT_EQ(rig_.screens().size(), 2u);  // the empty screen of the fixture lies below
    EXPECT_LT(rig_.engine().camera().fadeAlpha(), 1);
    rig_.run(0.5);
    EXPECT_FALSE(rig_.engine().camera().fading());
}

TEST_F(TitleStateTest, ItsTimerStandsStillUnderTheDeactivationPopup) {
    rig_.main.reset();
    rig_.start();
    rig_.run(2.0);
    rig_.lifecycle.emit(platform::Lifecycle::Event::Deactivate);
    rig_.run(5.0);
    rig_.lifecycle.emit(platform::Lifecycle::Event::Activate);
    ASSERT_NE(rig_.topAs<PopupState>(), nullptr);

    // Only the pop-up is drawn over the clear colour.
    rig_.renderer.forget();
    rig_.frame();
    auto drawn = rig_.renderer.callsOf(RecordingRenderer::Call::Kind::Texture);
    ASSERT_FALSE(drawn.empty());
    // At 800 x 480 the splash would be 800 wide, so a narrower target rules it out.
    for (const auto& call : drawn) {
        EXPECT_LT(call.target.w, 800) << "the splash is not drawn under the pop-up";
    }

    rig_.tap(10, 10);
    ASSERT_NE(rig_.topAs<TitleState>(), nullptr);
    // 2.0 s before the pop-up and 0.9 s after it make about 2.9 s; 0.2 s more passes the 3 s mark.
    // Had the 5 s underneath counted, the fade would already be running.
    rig_.run(0.9);
    EXPECT_FALSE(rig_.engine().camera().fading());
    rig_.run(0.2);
    EXPECT_TRUE(rig_.engine().camera().fading());
}

TEST(TitleStateLayout, SplashShowsWholeFromTheTopLeftCorner) {
    struct Case {
        int width;
        int height;
        float scale;
    };
    // The picture is 2048 x 1152.
    const std::vector<Case> cases = {{800, 480, 800.0f / 2048}, {1280, 480, 480.0f / 1152}, {2048, 1536, 1}};
    // The scale is the smaller of width / 2048 and height / 1152. For 1280 x 480 that is
    // min(0.625, 0.417), so the height decides and the picture is about 853 wide.
    for (const Case& c : cases) {
        FrontendRig rig(c.width, c.height);
        rig.start();
        rig.renderer.forget();
        rig.frame();
        auto drawn = rig.renderer.callsOf(RecordingRenderer::Call::Kind::Texture);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_FLOAT_EQ(drawn[0].target.x, 0);
        EXPECT_FLOAT_EQ(drawn[0].target.y, 0);
        EXPECT_FLOAT_EQ(drawn[0].target.w, 2048 * c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(drawn[0].target.h, 1152 * c.scale) << c.width << "x" << c.height;
    }
}

}  // namespace
