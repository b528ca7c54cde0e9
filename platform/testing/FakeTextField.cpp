/*
 * Puts a field on the caller's live list when built and erases it when destroyed, so the list must
 * outlive the field.
 */
#include "platform/testing/FakeTextField.h"

#include <algorithm>

namespace platform::testing {

FakeTextField::FakeTextField(std::vector<FakeTextField*>& live, Rect frame, int fontSize, Color color)
    : live_(live), frame_(frame), fontSize_(fontSize), color_(color) {
    live_.push_back(this);
}

FakeTextField::~FakeTextField() {
    std::erase(live_, this);
}

}  // namespace platform::testing
