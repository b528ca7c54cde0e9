/*
 * Drives text fields with hand-built SDL events and touches on an offscreen 200 by 100 renderer,
 * and checks focus, editing and drawing. Touches enter through handleTouch, typed text and keys
 * through handleEvent, and the outcome is read from the field, from focused() and from SDL's own
 * text input state. Editing needs a touch on the field first, because typed text goes to the
 * focused field. Drawing is judged by saving a screenshot and counting the pixels that are not
 * black.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "TestFont.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextField.h"
#include "platform/sdl/SdlTextFieldHost.h"
#include "platform/testing/MemoryAssets.h"

namespace platform {
namespace {

SDL_Event typed(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, so a longer string would be cut to fit, still
    // zero-terminated; the strings typed here are a few bytes long.
    SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
    return event;
}

SDL_Event key(SDL_Keycode code) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    return event;
}

TouchEvent touch(TouchEvent::Phase phase, float x, float y, int finger = 0) {
    return {phase, finger, x, y};
}

class SdlTextFieldHostTest : public ::testing::Test {
  protected:
    // This body runs after the members are built, so the host and the field already exist when the
    // face is added. Drawing works only because the face is looked up later than that.
    SdlTextFieldHostTest() { assets_.add(SdlTextFieldHost::kFaceName, testing_sdl::mainFaceBytes()); }

    // Members are destroyed in reverse order: the field goes before its host, and the host before
    // the renderer and assets it was given.
    SdlLibraries libraries_{true};
    std::unique_ptr<SdlRenderer> renderer_ = SdlRenderer::offscreen(200, 100);
    testing::MemoryAssets assets_;
    SdlTextFieldHost host_{*renderer_, assets_};
    // The frame spans x 20 to 180 and y 40 to 80, so a touch at (30, 50) hits it and one at (5, 5)
    // misses.
    std::unique_ptr<TextField> field_ =
        host_.createTextField(Rect{20, 40, 160, 40}, 28, Color{255, 255, 255});
};

TEST_F(SdlTextFieldHostTest, TouchOnTheFieldFocusesItAndStaysOffTheGame) {
    using Phase = TouchEvent::Phase;
    EXPECT_TRUE(host_.handleTouch(touch(Phase::Down, 30, 50)));
    EXPECT_EQ(host_.focused(), field_.get());
    EXPECT_TRUE(SDL_IsTextInputActive());
    // A finger that went down on the field stays the field's until it lifts, even at (0, 0), far
    // outside the frame.
    EXPECT_TRUE(host_.handleTouch(touch(Phase::Move, 0, 0)));
    EXPECT_TRUE(host_.handleTouch(touch(Phase::Up, 0, 0)));
    // A touch elsewhere is the game's and ends the editing.
    EXPECT_FALSE(host_.handleTouch(touch(Phase::Down, 5, 5)));
    // The up lies inside the frame, but its finger went down elsewhere, so it still belongs to the
    // game.
    EXPECT_FALSE(host_.handleTouch(touch(Phase::Up, 30, 50)));
    EXPECT_EQ(host_.focused(), nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlTextFieldHostTest, HiddenFieldTakesNoTouch) {
    field_->setVisible(false);
    EXPECT_FALSE(host_.handleTouch(touch(TouchEvent::Phase::Down, 30, 50)));
    field_->setVisible(true);
    field_->setFrame(Rect{0, 0, 10, 10});
    EXPECT_FALSE(host_.handleTouch(touch(TouchEvent::Phase::Down, 30, 50)));
    EXPECT_TRUE(host_.handleTouch(touch(TouchEvent::Phase::Down, 5, 5)));
}

TEST_F(SdlTextFieldHostTest, TypingBackspaceAndEnterEditTheFocusedField) {
    field_->setText("ab");
    EXPECT_FALSE(host_.handleEvent(typed("x")));  // no field has the focus
    host_.handleTouch(touch(TouchEvent::Phase::Down, 30, 50));
    EXPECT_TRUE(host_.handleEvent(typed("ñ")));
    EXPECT_TRUE(host_.handleEvent(typed("é@")));
    EXPECT_EQ(field_->text(), "abñé@");
    // Each backspace removes a whole character: first '@', then both bytes of 'é'.
    host_.handleEvent(key(SDLK_BACKSPACE));
    host_.handleEvent(key(SDLK_BACKSPACE));
    EXPECT_EQ(field_->text(), "abñ");
    host_.handleEvent(key(SDLK_BACKSPACE));
    EXPECT_EQ(field_->text(), "ab");
    EXPECT_TRUE(host_.handleEvent(key(SDLK_RETURN)));
    EXPECT_EQ(host_.focused(), nullptr);
    EXPECT_FALSE(host_.handleEvent(typed("z")));
    EXPECT_EQ(field_->text(), "ab");
}

TEST_F(SdlTextFieldHostTest, BackspaceOnAnEmptyFieldKeepsItEmpty) {
    host_.handleTouch(touch(TouchEvent::Phase::Down, 30, 50));
    host_.handleEvent(key(SDLK_BACKSPACE));
    EXPECT_EQ(field_->text(), "");
}

TEST_F(SdlTextFieldHostTest, DestroyingTheFocusedFieldEndsTextInput) {
    host_.handleTouch(touch(TouchEvent::Phase::Down, 30, 50));
    field_.reset();
    EXPECT_EQ(host_.focused(), nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
    // The old frame must not catch touches once its field is gone.
    EXPECT_FALSE(host_.handleTouch(touch(TouchEvent::Phase::Down, 30, 50)));
}

TEST_F(SdlTextFieldHostTest, FocusChangesAreToldToTheField) {
    using Phase = TouchEvent::Phase;
    std::vector<bool> told;
    field_->setOnFocusChanged([&told](bool focused) { told.push_back(focused); });
    host_.handleTouch(touch(Phase::Down, 30, 50));
    host_.handleTouch(touch(Phase::Up, 30, 50));
    host_.handleTouch(touch(Phase::Down, 35, 55));  // still focused: nothing new
    host_.handleEvent(key(SDLK_RETURN));
    host_.handleTouch(touch(Phase::Down, 30, 50));
    host_.handleTouch(touch(Phase::Down, 5, 5));
    host_.handleTouch(touch(Phase::Down, 30, 50));
    // Hiding a focused field takes its focus away, which gives the last false of the six.
    field_->setVisible(false);
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false, true, false}));

    // A field destroyed while focused is told it lost the focus.
    field_->setVisible(true);
    host_.handleTouch(touch(Phase::Down, 30, 50));
    // Adds the eighth call, after the true of the touch above. The callback refers to the local
    // vector, so the field has to go while that vector still exists.
    field_.reset();
    EXPECT_EQ(told.size(), 8u);
    EXPECT_FALSE(told.back());
}

TEST_F(SdlTextFieldHostTest, MaxLengthCountsCharactersNotBytes) {
    field_->setMaxLength(4);
    host_.handleTouch(touch(TouchEvent::Phase::Down, 30, 50));
    host_.handleEvent(typed("ñá"));
    // Two of the four places are taken, so "bc" fits and 'd' is dropped. The result is four
    // characters but six bytes.
    host_.handleEvent(typed("bcd"));
    EXPECT_EQ(field_->text(), "ñábc");
    host_.handleEvent(key(SDLK_BACKSPACE));
    host_.handleEvent(typed("é"));
    EXPECT_EQ(field_->text(), "ñábé");

    field_->setText("abcdefg");
    EXPECT_EQ(field_->text(), "abcd");
    field_->setMaxLength(2);  // a shorter limit cuts the text held
    EXPECT_EQ(field_->text(), "ab");
    // Zero means no limit, so all seven characters stay.
    field_->setMaxLength(0);
    field_->setText("abcdefg");
    EXPECT_EQ(field_->text(), "abcdefg");
}

// Counts the pixels of the screenshot that differ from the black background, inside and outside
// the field's frame.
std::pair<int, int> drawnPixels(SdlRenderer& renderer, const Rect& frame) {
    std::string path = ::testing::TempDir() + "sdl_text_field_test_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
    EXPECT_TRUE(renderer.saveScreenshot(path));
    SdlPtr<SDL_Surface> loaded(IMG_Load(path.c_str()));
    std::remove(path.c_str());
    // Fixes the layout at four bytes a pixel in red, green, blue, alpha order, which the offsets
    // below rely on. Rows are stepped by pitch because they may be padded.
    SdlPtr<SDL_Surface> shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    std::pair<int, int> counts{0, 0};
    for (int y = 0; y < shot->h; ++y) {
        for (int x = 0; x < shot->w; ++x) {
            const auto* pixel = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
            if (pixel[0] + pixel[1] + pixel[2] == 0) {
                continue;
            }
            bool inside = x >= frame.x && x < frame.x + frame.w && y >= frame.y && y < frame.y + frame.h;
            (inside ? counts.first : counts.second)++;
        }
    }
    return counts;
}

TEST_F(SdlTextFieldHostTest, DrawsItsTextInsideItsFrameOnly) {
    const Rect frame{20, 40, 160, 40};
    renderer_->clear(Color{0, 0, 0});
    host_.draw();
    EXPECT_EQ(drawnPixels(*renderer_, frame), (std::pair<int, int>{0, 0}));

    // Longer than the field: its end is shown, clipped to the frame.
    field_->setText("usuario.de.prueba@correo.example");
    renderer_->clear(Color{0, 0, 0});
    host_.draw();
    auto [inside, outside] = drawnPixels(*renderer_, frame);
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(SdlTextFieldHostTest, MissingFaceLeavesTheFieldEditableButBlank) {
    testing::MemoryAssets noFonts;
    SdlTextFieldHost host(*renderer_, noFonts);
    auto field = host.createTextField(Rect{0, 0, 200, 100}, 28, Color{255, 255, 255});
    field->setText("hola");
    renderer_->clear(Color{0, 0, 0});
    host.draw();
    // No pixel is inside an empty frame, so anything drawn would show up in the second count.
    EXPECT_EQ(drawnPixels(*renderer_, Rect{0, 0, 0, 0}), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(field->text(), "hola");
}

}  // namespace
}  // namespace platform
