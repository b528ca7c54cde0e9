/*
 * Declares a share sheet that holds requests as title and text, copied into a public list a test
 * can read back later.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/app/ShareSheet.h"

namespace platform::testing {

// Keeps every share request.
class RecordingShareSheet : public ShareSheet {
  public:
    struct Shared {
        std::string title;
        std::string text;
    };
    std::vector<Shared> shared;

    void share(const std::string& title, const std::string& text) override;
};

}  // namespace platform::testing
