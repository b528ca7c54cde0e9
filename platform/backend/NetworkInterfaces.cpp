/*
 * Walks list() in the system's order and stops at the first present, non-empty address; nullopt
 * means none qualified.
 */
#include "platform/backend/NetworkInterfaces.h"

namespace platform {

std::optional<std::string> NetworkInterfaces::firstHardwareAddress() const {
    for (const auto& interface : list()) {
        if (interface.hardwareAddress && !interface.hardwareAddress->empty()) {
            return interface.hardwareAddress;
        }
    }
    return std::nullopt;
}

}  // namespace platform
