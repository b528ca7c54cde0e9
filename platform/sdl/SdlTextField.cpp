/*
 * Holds the text and state of one field, while its host owns the focus and draws the picture.
 * Every text change passes through setText, which applies the length limit and marks the picture
 * stale.
 */
#include "platform/sdl/SdlTextField.h"

#include "platform/sdl/SdlTextFieldHost.h"

namespace platform {
namespace {

bool startsCharacter(char byte) {
    // UTF-8 continuation bytes are 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The text cut after its first maxLength characters (0: whole).
std::string firstCharacters(const std::string& text, std::size_t maxLength) {
    if (maxLength == 0) {
        return text;
    }
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The count rises at each first byte, and the cut comes at the one after the limit. With a
        // limit of 2, "aéb" is cut at byte 3, where b starts, leaving "aé" whole.
        if (startsCharacter(text[i]) && characters++ == maxLength) {
            return text.substr(0, i);
        }
    }
    return text;
}

}  // namespace

SdlTextField::SdlTextField(SdlTextFieldHost& host, const Rect& screenRect, int fontSize, Color textColor)
    : host_(host), frame_(screenRect), fontSize_(fontSize), textColor_(textColor) {}

// The host keeps a plain pointer to this field, so it must outlive the field. A focused field
// still gets its focus callback here, while its members exist.
SdlTextField::~SdlTextField() {
    host_.forget(*this);
}

void SdlTextField::setText(const std::string& text) {
    text_ = firstCharacters(text, maxLength_);
    pictureStale_ = true;
}

void SdlTextField::setVisible(bool visible) {
    visible_ = visible;
    if (!visible_) {
        host_.blur(*this);
    }
}

void SdlTextField::setOnFocusChanged(std::function<void(bool focused)> onFocusChanged) {
    onFocusChanged_ = std::move(onFocusChanged);
}

void SdlTextField::setMaxLength(int maxLength) {
    maxLength_ = maxLength > 0 ? static_cast<std::size_t>(maxLength) : 0;
    // Text already held is cut to the new limit at once.
    setText(text_);
}

void SdlTextField::focusChanged(bool focused) {
    if (onFocusChanged_) {
        onFocusChanged_(focused);
    }
}

bool SdlTextField::contains(float x, float y) const {
    // The right and bottom edges are outside, so touching neighbours never both claim a point.
    return x >= frame_.x && x < frame_.x + frame_.w && y >= frame_.y && y < frame_.y + frame_.h;
}

void SdlTextField::type(const std::string& utf8) {
    setText(text_ + utf8);
}

void SdlTextField::eraseLastCharacter() {
    if (text_.empty()) {
        return;
    }
    // For "aé", three bytes long, end goes from 2 to 1 and the text becomes "a".
    std::size_t end = text_.size() - 1;
    // Step back over UTF-8 continuation bytes (10xxxxxx) to the start of the last character.
    while (end > 0 && !startsCharacter(text_[end])) {
        --end;
    }
    setText(text_.substr(0, end));
}

void SdlTextField::setPicture(std::unique_ptr<Texture> picture) {
    picture_ = std::move(picture);
    pictureStale_ = false;
}

}  // namespace platform
