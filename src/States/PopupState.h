#pragma once

#include <memory>
#include <string>

#include "platform/scene/Screen.h"

namespace platform {
class GlyphFont;
class GlyphText;
class ScreenStack;
class SheetSprite;
}  // namespace platform

// The modal message screen: a box with a short message, or in help mode the picture explaining the
// controls. Pushed over whatever screen is on top, it locks the level's four controls (HudLock),
// waits for a new touch anywhere, unlocks them (unless a screen beneath keeps them locked) and
// removes itself; the closing touch is no tap for the screen beneath. show() pushes a message pop-up
// and then sets its message, the one order in which the message takes.
class PopupState : public platform::Screen {
  public:
    static constexpr const char* kDefaultText = "- TOCA PARA CONTINUAR -";
    static constexpr unsigned kTextGap = 15;

    // Pushes a message pop-up over the top screen with that text.
    static PopupState& show(platform::ScreenStack& screens, const std::string& text);

    explicit PopupState(bool _isHelp = false);
    ~PopupState() override;

    void create() override;
    // Closes the pop-up on the first frame in which the pointer is down.
    void update(double elapsed) override;

    // Replaces the message; before the push, or on a help pop-up, it changes nothing.
    void mensaje(const std::string& text);

    // Null in help mode and before the push.
    const platform::GlyphText* messageText() const { return text_; }
    const platform::SheetSprite* box() const { return box_; }
    const platform::SheetSprite* helpPicture() const { return help_; }

    const bool isHelp;

  private:
    void close();
    void addMessage();
    void addHelp();
    platform::SheetSprite& addFixed(std::unique_ptr<platform::SheetSprite> sprite);

    std::shared_ptr<platform::GlyphFont> font_;  // kept while the text uses it
    platform::SheetSprite* box_ = nullptr;
    platform::GlyphText* text_ = nullptr;
    platform::SheetSprite* help_ = nullptr;
};
