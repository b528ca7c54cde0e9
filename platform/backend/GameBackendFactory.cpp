/*
 * Chooses between the two backends by a chain of checks, each of which falls back to an
 * OfflineGameBackend as soon as it fails. An empty address ends the chain before libcurl is
 * touched. Otherwise the library must load first, because the address check borrows its URL
 * parser, and the same loaded library then goes to the HTTP client.
 */
#include "platform/backend/GameBackendFactory.h"

#include <iostream>
#include <stdexcept>

#include "platform/app/BuildSettings.h"
#include "platform/backend/HttpGameBackend.h"
#include "platform/backend/NetworkInterfaces.h"
#include "platform/backend/OfflineGameBackend.h"

namespace platform {

namespace {

std::string deviceIdOf(const NetworkInterfaces& network) {
    try {
        // No address found ends like a refused list, in an empty identifier, with which
        // HttpGameBackend::savePlayer() queues nothing.
        return network.firstHardwareAddress().value_or("");
    } catch (...) {
        return "";  // a list the system refuses: the device goes unnamed
    }
}

}  // namespace

std::unique_ptr<GameBackend> makeGameBackend(MainThreadQueue& mainThread, const NetworkInterfaces& network,
                                             const std::string& curlFile) {
    std::string address = BuildSettings::backendUrl();
    if (address.empty()) {
        return std::make_unique<OfflineGameBackend>(mainThread);
    }
    std::shared_ptr<const CurlLibrary> curl;
    try {
        curl = CurlLibrary::load(curlFile);
    } catch (const std::runtime_error& error) {
        std::cerr << "backend: no HTTP client (" << error.what() << "); playing offline\n";
        return std::make_unique<OfflineGameBackend>(mainThread);
    }
    if (!HttpGameBackend::isSecureAddress(*curl, address)) {
        // The address itself is not echoed: it may carry credentials.
        std::cerr << "backend: refusing the service address (https is needed, or http on this machine); "
                     "playing offline\n";
        return std::make_unique<OfflineGameBackend>(mainThread);
    }
    // Timeouts, queue capacity and log sink keep the defaults of Options.
    HttpGameBackend::Options options;
    options.baseUrl = address;
    options.deviceId = deviceIdOf(network);
    return std::make_unique<HttpGameBackend>(mainThread, std::move(curl), std::move(options));
}

}  // namespace platform
