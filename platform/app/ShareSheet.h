#pragma once

#include <string>

namespace platform {

// The device's share sheet, given a title and a text.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const std::string& title, const std::string& text) = 0;
};

}  // namespace platform
