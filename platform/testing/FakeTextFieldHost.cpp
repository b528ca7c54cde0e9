/*
 * Builds each field around a reference to the host's own live list, so the host must outlive its
 * fields.
 */
#include "platform/testing/FakeTextFieldHost.h"

namespace platform::testing {

std::unique_ptr<TextField> FakeTextFieldHost::createTextField(const Rect& frame, int fontSize, Color color) {
    return std::make_unique<FakeTextField>(live, frame, fontSize, color);
}

}  // namespace platform::testing
