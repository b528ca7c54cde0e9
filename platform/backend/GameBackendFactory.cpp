#include "platform/backend/GameBackendFactory.h"

#include <iostream>

#include "platform/app/BuildSettings.h"
#include "platform/backend/HttpGameBackend.h"
#include "platform/backend/NetworkInterfaces.h"
#include "platform/backend/OfflineGameBackend.h"

namespace platform {

namespace {

std::string deviceIdOf(const NetworkInterfaces& network) {
    try {
        return network.firstHardwareAddress().value_or("");
    } catch (...) {
        return "";  // a list the system refuses: the device goes unnamed
    }
}

}  // namespace

std::unique_ptr<GameBackend> makeGameBackend(MainThreadQueue& mainThread, const NetworkInterfaces& network) {
    std::string address = BuildSettings::backendUrl();
    if (address.empty()) {
        return std::make_unique<OfflineGameBackend>(mainThread);
    }
    if (!HttpGameBackend::isSecureAddress(address)) {
        // The address itself is not echoed: it may carry credentials.
        std::cerr << "backend: refusing the service address (https is needed, or http on this machine); "
                     "playing offline\n";
        return std::make_unique<OfflineGameBackend>(mainThread);
    }
    HttpGameBackend::Options options;
    options.baseUrl = address;
    options.deviceId = deviceIdOf(network);
    return std::make_unique<HttpGameBackend>(mainThread, std::move(options));
}

}  // namespace platform
