#pragma once

#include <ostream>

#include "platform/app/ShareSheet.h"

namespace platform {

// The desktop has no share sheet: the shared message goes to the clipboard as "title\ntext", and
// one line on the console says so.
class SdlShareSheet : public ShareSheet {
  public:
    explicit SdlShareSheet(std::ostream& console);
    void share(const std::string& title, const std::string& text) override;

  private:
    std::ostream& console_;
};

}  // namespace platform
