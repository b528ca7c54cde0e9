#pragma once

#include <memory>
#include <string>

#include "platform/Renderer.h"

namespace platform {

// A native one-line text field laid over the game at a screen rectangle.
class TextField {
public:
    virtual ~TextField() = default;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
    virtual void setFrame(const Rect& screenRect) = 0;
    virtual void setVisible(bool visible) = 0;
};

class TextFieldHost {
public:
    virtual ~TextFieldHost() = default;
    virtual std::unique_ptr<TextField> createTextField(const Rect& screenRect, int fontSize, Color textColor) = 0;
};

}  // namespace platform
