#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/app/TextFieldHost.h"

namespace platform {

class SdlTextFieldHost;

// One line of editable text drawn over the game by its host; the host routes touches, typing and
// drawing to it.
class SdlTextField : public TextField {
  public:
    SdlTextField(SdlTextFieldHost& host, const Rect& screenRect, int fontSize, Color textColor);
    ~SdlTextField() override;
    SdlTextField(const SdlTextField&) = delete;
    SdlTextField& operator=(const SdlTextField&) = delete;

    void setText(const std::string& text) override;
    std::string text() const override { return text_; }
    void setFrame(const Rect& screenRect) override { frame_ = screenRect; }
    void setVisible(bool visible) override;
    void setOnFocusChanged(std::function<void(bool focused)> onFocusChanged) override;
    void setMaxLength(int maxLength) override;

    const Rect& frame() const { return frame_; }
    bool visible() const { return visible_; }
    int fontSize() const { return fontSize_; }
    Color textColor() const { return textColor_; }
    bool contains(float x, float y) const;

    // Typed text in UTF-8, and the backspace: removes the last character, not the last byte.
    void type(const std::string& utf8);
    void eraseLastCharacter();
    // Called by the host when the field takes or loses the focus.
    void focusChanged(bool focused);

    // The drawn picture of the text, kept until the text changes.
    const Texture* cachedPicture() const { return picture_.get(); }
    bool pictureStale() const { return pictureStale_; }
    void setPicture(std::unique_ptr<Texture> picture);

  private:
    SdlTextFieldHost& host_;
    Rect frame_;
    int fontSize_;
    Color textColor_;
    std::string text_;
    bool visible_ = true;
    std::size_t maxLength_ = 0;
    std::function<void(bool)> onFocusChanged_;
    std::unique_ptr<Texture> picture_;
    bool pictureStale_ = true;
};

}  // namespace platform
