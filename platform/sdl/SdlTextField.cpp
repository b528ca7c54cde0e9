#include "platform/sdl/SdlTextField.h"

#include "platform/sdl/SdlTextFieldHost.h"

namespace platform {

SdlTextField::SdlTextField(SdlTextFieldHost& host, const Rect& screenRect, int fontSize, Color textColor)
    : host_(host), frame_(screenRect), fontSize_(fontSize), textColor_(textColor) {}

SdlTextField::~SdlTextField() {
    host_.forget(*this);
}

void SdlTextField::setText(const std::string& text) {
    text_ = text;
    pictureStale_ = true;
}

void SdlTextField::setVisible(bool visible) {
    visible_ = visible;
    if (!visible_) {
        host_.blur(*this);
    }
}

bool SdlTextField::contains(float x, float y) const {
    return x >= frame_.x && x < frame_.x + frame_.w && y >= frame_.y && y < frame_.y + frame_.h;
}

void SdlTextField::type(const std::string& utf8) {
    setText(text_ + utf8);
}

void SdlTextField::eraseLastCharacter() {
    if (text_.empty()) {
        return;
    }
    std::size_t end = text_.size() - 1;
    // Step back over UTF-8 continuation bytes (10xxxxxx) to the start of the last character.
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) {
        --end;
    }
    setText(text_.substr(0, end));
}

void SdlTextField::setPicture(std::unique_ptr<Texture> picture) {
    picture_ = std::move(picture);
    pictureStale_ = false;
}

}  // namespace platform
