#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/video/Renderer.h"

namespace platform {

// A native one-line text field laid over the game at a screen rectangle.
class TextField {
public:
    virtual ~TextField() = default;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
    virtual void setFrame(const Rect& screenRect) = 0;
    virtual void setVisible(bool visible) = 0;
    // Told true when the field takes the focus and false when it loses it.
    virtual void setOnFocusChanged(std::function<void(bool focused)> onFocusChanged) = 0;
    // At most this many characters (0: no limit); typing beyond it is dropped, a longer text is cut.
    virtual void setMaxLength(int maxLength) = 0;
};

class TextFieldHost {
public:
    virtual ~TextFieldHost() = default;
    virtual std::unique_ptr<TextField> createTextField(const Rect& screenRect, int fontSize, Color textColor) = 0;
};

}  // namespace platform
