#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/backend/NetworkInterfaces.h"

namespace platform {

// The machine's interfaces as the system lists them (getifaddrs), each once, in the order of its first
// entry. The hardware address is the one of the interface's link-layer entry, as "aa:bb:cc:dd:ee:ff";
// an interface without a link-layer entry has none, one whose address has no bytes has an empty one.
class SystemNetworkInterfaces : public NetworkInterfaces {
  public:
    // Throws std::system_error when the system refuses the list.
    std::vector<Interface> list() const override;

    // Lower-case hexadecimal bytes joined by colons; no bytes give an empty text.
    static std::string formatHardwareAddress(std::span<const std::uint8_t> bytes);
};

}  // namespace platform
