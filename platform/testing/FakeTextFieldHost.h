#pragma once

#include <memory>
#include <vector>

#include "platform/app/TextFieldHost.h"
#include "platform/testing/FakeTextField.h"

namespace platform::testing {

// Makes fake text fields and lists the ones that exist.
class FakeTextFieldHost : public TextFieldHost {
  public:
    std::unique_ptr<TextField> createTextField(const Rect& frame, int fontSize, Color color) override;
    // The fields that exist now, in the order they were made.
    std::vector<FakeTextField*> live;
};

}  // namespace platform::testing
