/*
 * Reads the system's address list and folds it into one record per interface name. getifaddrs
 * reports an entry per address, so the same name can come up several times; a link-layer entry
 * supplies the hardware address, while the others only make sure the interface is listed.
 * Addresses are turned into text on the way, and the system's list is released when list() returns
 * or throws.
 */
#include "platform/backend/SystemNetworkInterfaces.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>

namespace platform {

namespace {

struct InterfaceListDeleter {
    void operator()(ifaddrs* list) const { freeifaddrs(list); }
};

// Finds the record for a name or appends one, which keeps first-seen order. The reference holds
// only until the next append, which may reallocate the vector.
NetworkInterfaces::Interface& entryFor(std::vector<NetworkInterfaces::Interface>& interfaces,
                                       const std::string& name) {
    auto found = std::find_if(interfaces.begin(), interfaces.end(),
                              [&](const NetworkInterfaces::Interface& known) { return known.name == name; });
    if (found != interfaces.end()) {
        return *found;
    }
    return interfaces.emplace_back(NetworkInterfaces::Interface{name, std::nullopt});
}

// An all-zero address (the loopback's) is no hardware address: it is reported as empty, so every
// machine is not given the same identifier.
std::string linkLayerAddress(const sockaddr* address) {
    const auto* link = reinterpret_cast<const sockaddr_ll*>(address);
    // The reported length can exceed the 8 bytes that sll_addr holds, so it is capped to keep the
    // span inside the array.
    std::size_t length = std::min<std::size_t>(link->sll_halen, sizeof(link->sll_addr));
    std::span bytes(link->sll_addr, length);
    // all_of is true for an empty range, so an address without bytes also ends up as empty text.
    if (std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t byte) { return byte == 0; })) {
        return {};
    }
    return SystemNetworkInterfaces::formatHardwareAddress(bytes);
}

}  // namespace

std::vector<NetworkInterfaces::Interface> SystemNetworkInterfaces::list() const {
    ifaddrs* raw = nullptr;
    if (getifaddrs(&raw) != 0) {
        throw std::system_error(errno, std::generic_category(), "getifaddrs");
    }
    // Takes ownership before anything below can throw, for instance on a failed allocation.
    std::unique_ptr<ifaddrs, InterfaceListDeleter> owned(raw);

    std::vector<Interface> interfaces;
    for (const ifaddrs* entry = raw; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_name == nullptr) {
            continue;
        }
        Interface& interface = entryFor(interfaces, entry->ifa_name);
        // An entry may come without an address, so the pointer is checked before its family. Only
        // AF_PACKET entries have the sockaddr_ll layout that linkLayerAddress casts to.
        if (entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_PACKET) {
            interface.hardwareAddress = linkLayerAddress(entry->ifa_addr);
        }
    }
    return interfaces;
}

std::string SystemNetworkInterfaces::formatHardwareAddress(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : bytes) {
        if (!text.empty()) {
            text += ':';
        }
        // High digit first and two digits for each byte, so 0x0a is written as "0a".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

}  // namespace platform
