#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The device's network interfaces in the order the system lists them.
class NetworkInterfaces {
  public:
    struct Interface {
        std::string name;
        std::optional<std::string> hardwareAddress;  // absent or empty when the interface has none
    };
    virtual ~NetworkInterfaces() = default;
    // May throw when the system refuses the list.
    virtual std::vector<Interface> list() const = 0;
    // The hardware address of the first interface that has a non-empty one, exactly as listed; throws
    // as list() does.
    std::optional<std::string> firstHardwareAddress() const;
};

}  // namespace platform
