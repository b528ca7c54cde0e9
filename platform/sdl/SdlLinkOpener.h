#pragma once

#include <ostream>
#include <string_view>

#include "platform/app/LinkOpener.h"

namespace platform {

// Opens web links in the system's browser. Only http and https links are opened; anything else is
// refused with a console line. A headless run names the link on the console instead of opening it.
class SdlLinkOpener : public LinkOpener {
  public:
    SdlLinkOpener(std::ostream& console, bool headless);
    void open(const std::string& url) override;

    // An http or https address with a host and no blanks or control characters.
    static bool isWebLink(std::string_view url);

  private:
    std::ostream& console_;
    bool headless_;
};

}  // namespace platform
