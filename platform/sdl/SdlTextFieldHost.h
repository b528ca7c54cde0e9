#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <vector>

#include "platform/assets/AssetStore.h"
#include "platform/app/TextFieldHost.h"
#include "platform/scene/TouchEvent.h"
#include "platform/sdl/SdlDeleter.h"

namespace platform {

class SdlRenderer;
class SdlTextField;

// The desktop's native text fields: one-line fields drawn over the game in the main face
// ("fonts/main.otf"). A touch inside a visible field gives it the focus and SDL's text input;
// typing adds to it, backspace removes the last character, enter or a touch elsewhere ends the
// editing. Touches that land on a field are the field's, not the game's.
class SdlTextFieldHost : public TextFieldHost {
  public:
    static constexpr const char* kFaceName = "fonts/main.otf";

    // Throws std::runtime_error when SDL_ttf cannot start.
    SdlTextFieldHost(SdlRenderer& renderer, const AssetStore& assets);
    ~SdlTextFieldHost() override;
    SdlTextFieldHost(const SdlTextFieldHost&) = delete;
    SdlTextFieldHost& operator=(const SdlTextFieldHost&) = delete;

    std::unique_ptr<TextField> createTextField(const Rect& screenRect, int fontSize,
                                               Color textColor) override;

    // True when the touch belongs to a field and must not reach the game.
    bool handleTouch(const TouchEvent& touch);
    // Typing and editing keys while a field has the focus; true when the event was used.
    bool handleEvent(const SDL_Event& event);
    // Draws the visible fields over what the game drew this frame.
    void draw();

    const SdlTextField* focused() const { return focused_; }

    // Called by the fields themselves.
    void forget(SdlTextField& field);
    void blur(SdlTextField& field);

  private:
    void focus(SdlTextField* field);
    SdlTextField* fieldAt(float x, float y) const;
    TTF_Font* fontOfSize(int size);
    void refreshPicture(SdlTextField& field);
    void drawField(SdlTextField& field);

    SdlRenderer& renderer_;
    const AssetStore& assets_;
    std::vector<SdlTextField*> fields_;  // not owned; each field removes itself when destroyed
    SdlTextField* focused_ = nullptr;
    std::set<int> fieldFingers_;  // fingers whose touch began on a field
    std::map<int, SdlPtr<TTF_Font>> fonts_;
    bool reportedMissingFace_ = false;
};

}  // namespace platform
