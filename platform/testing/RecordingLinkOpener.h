#pragma once

#include <string>
#include <vector>

#include "platform/app/LinkOpener.h"

namespace platform::testing {

// Keeps every link it is asked to open.
class RecordingLinkOpener : public LinkOpener {
  public:
    std::vector<std::string> opened;

    void open(const std::string& url) override;
};

}  // namespace platform::testing
