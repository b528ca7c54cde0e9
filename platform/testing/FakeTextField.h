#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/app/TextFieldHost.h"

namespace platform::testing {

// A native text field that only keeps what it is given; the test plays the focus changes. It is on
// the live list from its making to its end.
class FakeTextField : public TextField {
  public:
    FakeTextField(std::vector<FakeTextField*>& live, Rect frame, int fontSize, Color color);
    ~FakeTextField() override;
    FakeTextField(const FakeTextField&) = delete;
    FakeTextField& operator=(const FakeTextField&) = delete;

    void setText(const std::string& text) override { text_ = text; }
    std::string text() const override { return text_; }
    void setFrame(const Rect& frame) override { frame_ = frame; }
    void setVisible(bool visible) override { visible_ = visible; }
    void setOnFocusChanged(std::function<void(bool)> onFocusChanged) override {
        onFocusChanged_ = std::move(onFocusChanged);
    }
    void setMaxLength(int maxLength) override { maxLength_ = maxLength; }

    void focus(bool focused) { onFocusChanged_(focused); }
    Rect frame() const { return frame_; }
    int fontSize() const { return fontSize_; }
    Color color() const { return color_; }
    int maxLength() const { return maxLength_; }

  private:
    std::vector<FakeTextField*>& live_;
    Rect frame_;
    int fontSize_;
    Color color_;
    std::string text_;
    bool visible_ = true;
    int maxLength_ = 0;
    std::function<void(bool)> onFocusChanged_;
};

}  // namespace platform::testing
