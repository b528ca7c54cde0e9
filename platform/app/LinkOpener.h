#pragma once

#include <string>

namespace platform {

// Opens a web link in the user's browser.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const std::string& url) = 0;
};

}  // namespace platform
