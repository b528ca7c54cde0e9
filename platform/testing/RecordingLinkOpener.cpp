/*
 * Appends each address to a list in call order; nothing is opened.
 */
#include "platform/testing/RecordingLinkOpener.h"

namespace platform::testing {

void RecordingLinkOpener::open(const std::string& url) {
    opened.push_back(url);
}

}  // namespace platform::testing
