/*
 * Appends title and text as one entry, in call order; nothing is shown.
 */
#include "platform/testing/RecordingShareSheet.h"

namespace platform::testing {

void RecordingShareSheet::share(const std::string& title, const std::string& text) {
    shared.push_back({title, text});
}

}  // namespace platform::testing
