/*
 * Keeps the list of live text fields, at most one of them focused, and routes input and drawing to
 * them. A touch going down picks the focus, and key and text events then go to the focused field
 * until the focus moves or is dropped. Drawing renders a field's text to a texture only when it
 * has changed, with fonts cached by size. The caller owns the fields, and each one removes itself
 * through forget when destroyed.
 */
#include "platform/sdl/SdlTextFieldHost.h"

#include <algorithm>
#include <climits>
#include <iostream>
#include <stdexcept>
#include <string>

#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextField.h"

namespace platform {

namespace {

constexpr float kPadding = 4.0f;
constexpr float kCaretWidth = 2.0f;

}  // namespace

SdlTextFieldHost::SdlTextFieldHost(SdlRenderer& renderer, const AssetStore& assets)
    : renderer_(renderer), assets_(assets) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    // Desktop SDL starts with text input on; it is only wanted while a field is edited.
    SDL_StopTextInput();
}

SdlTextFieldHost::~SdlTextFieldHost() {
    // Fonts must be closed while SDL_ttf is running; left to the member's own destruction, they
    // would be closed after TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

std::unique_ptr<TextField> SdlTextFieldHost::createTextField(const Rect& screenRect, int fontSize,
                                                             Color textColor) {
    auto field = std::make_unique<SdlTextField>(*this, screenRect, fontSize, textColor);
    fields_.push_back(field.get());
    return field;
}

void SdlTextFieldHost::forget(SdlTextField& field) {
    // Blurring comes first, so focused_ never keeps pointing at a field that is gone.
    blur(field);
    std::erase(fields_, &field);
}

void SdlTextFieldHost::blur(SdlTextField& field) {
    if (focused_ == &field) {
        focus(nullptr);
    }
}

void SdlTextFieldHost::focus(SdlTextField* field) {
    // Touching the focused field again therefore restarts nothing and sends no second callback.
    if (field == focused_) {
        return;
    }
    SdlTextField* previous = focused_;
    focused_ = field;
    if (focused_) {
        const Rect& frame = focused_->frame();
        SDL_Rect area{static_cast<int>(frame.x), static_cast<int>(frame.y), static_cast<int>(frame.w),
                      static_cast<int>(frame.h)};
        // The input area tells the system where to place its own typing aids, such as a candidate
        // list.
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    // The fields hear of it last, once the host's own state is settled.
    if (previous) {
        previous->focusChanged(false);
    }
    if (field) {
        field->focusChanged(true);
    }
}

SdlTextField* SdlTextFieldHost::fieldAt(float x, float y) const {
    // The field made last lies on top.
    auto hit = std::find_if(fields_.rbegin(), fields_.rend(), [&](const SdlTextField* field) {
        return field->visible() && field->contains(x, y);
    });
    return hit == fields_.rend() ? nullptr : *hit;
}

bool SdlTextFieldHost::handleTouch(const TouchEvent& touch) {
    if (touch.phase != TouchEvent::Phase::Down) {
        // A finger that went down on a field belongs to the fields until it lifts, even when it
        // slides off. The answer is taken before the erase, so the Up is still reported as
        // handled.
        bool onField = fieldFingers_.contains(touch.finger);
        if (touch.phase == TouchEvent::Phase::Up) {
            fieldFingers_.erase(touch.finger);
        }
        return onField;
    }
    SdlTextField* field = fieldAt(touch.x, touch.y);
    // A touch outside the visible fields passes null here, which ends the editing, and the touch
    // is then reported as not handled.
    focus(field);
    if (field) {
        fieldFingers_.insert(touch.finger);
    }
    return field != nullptr;
}

bool SdlTextFieldHost::handleEvent(const SDL_Event& event) {
    if (!focused_) {
        return false;
    }
    if (event.type == SDL_TEXTINPUT) {
        // Typed characters arrive as text events, already composed by the system; the key events
        // below serve only for backspace and enter.
        focused_->type(event.text.text);
        return true;
    }
    if (event.type != SDL_KEYDOWN) {
        return false;
    }
    SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_BACKSPACE) {
        focused_->eraseLastCharacter();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_RETURN2) {
        focus(nullptr);
    }
    // While a field is focused, each key press counts as handled, even one that does nothing here.
    return true;
}

TTF_Font* SdlTextFieldHost::fontOfSize(int size) {
    if (auto known = fonts_.find(size); known != fonts_.end()) {
        return known->second.get();
    }
    auto face = assets_.find(kFaceName);
    TTF_Font* font = nullptr;
    // SDL takes the length as an int. The 1 hands the stream to the font, which goes on reading
    // these bytes as glyphs are needed, so they must stay in place while the font is open.
    if (face && !face->empty() && face->size() <= static_cast<std::size_t>(INT_MAX) && size > 0) {
        font = TTF_OpenFontRW(SDL_RWFromConstMem(face->data(), static_cast<int>(face->size())), 1, size);
    }
    if (!font && !reportedMissingFace_) {
        std::cerr << "ralvoria: text fields cannot use " << kFaceName << ": "
                  << (face ? TTF_GetError() : "not among the assets") << "\n";
        reportedMissingFace_ = true;
    }
    // A failure is stored as null too, so each size is tried once and not again on every refresh.
    fonts_[size].reset(font);
    return font;
}

void SdlTextFieldHost::refreshPicture(SdlTextField& field) {
    TTF_Font* font = fontOfSize(field.fontSize());
    std::string text = field.text();
    if (!font || text.empty()) {
        // SDL_ttf makes no picture of an empty text. Setting null also clears the stale mark, so
        // the field is not refreshed every frame.
        field.setPicture(nullptr);
        return;
    }
    Color color = field.textColor();
    SdlPtr<SDL_Surface> surface(
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255}));
    field.setPicture(surface ? renderer_.textureFromSurface(*surface) : nullptr);
}

void SdlTextFieldHost::draw() {
    // Drawing follows the order of creation, which puts later fields on top and matches the
    // backward search in fieldAt.
    for (SdlTextField* field : fields_) {
        if (field->visible()) {
            drawField(*field);
        }
    }
}

void SdlTextFieldHost::drawField(SdlTextField& field) {
    if (field.pictureStale()) {
        refreshPicture(field);
    }
    const Rect& frame = field.frame();
    // Room is kept for both paddings and the caret. A frame 100 wide leaves 90, so a picture 130
    // wide is drawn from its pixel 40 on, and the caret stands at 94..96. In a very narrow frame
    // the room is 0 and drawTexture skips the text.
    float room = std::max(0.0f, frame.w - 2 * kPadding - kCaretWidth);
    float textWidth = 0;
    float top = frame.y;
    if (const Texture* picture = field.cachedPicture()) {
        // A text longer than the field shows its end, where the typing happens.
        textWidth = std::min(room, static_cast<float>(picture->width()));
        auto height = static_cast<float>(picture->height());
        top = frame.y + (frame.h - height) / 2;
        Rect source{static_cast<float>(picture->width()) - textWidth, 0, textWidth, height};
        renderer_.drawTexture(*picture, source, Rect{frame.x + kPadding, top, textWidth, height},
                              DrawStyle{});
    }
    if (&field == focused_) {
        // The caret is 1.2 times the font size, so 24 for size 20, but never taller than the
        // frame, and is centred in it. With no picture textWidth is 0 and it stands at the left
        // padding.
        float caretHeight = std::min(frame.h, static_cast<float>(field.fontSize()) * 1.2f);
        renderer_.fillRect(Rect{frame.x + kPadding + textWidth, frame.y + (frame.h - caretHeight) / 2,
                                kCaretWidth, caretHeight},
                           field.textColor());
    }
}

}  // namespace platform
