#pragma once

#include <memory>
#include <string>

#include "platform/backend/CurlLibrary.h"
#include "platform/backend/GameBackend.h"

namespace platform {

class MainThreadQueue;
class NetworkInterfaces;

// The backend of this run: the HTTP client when a service address is set (BuildSettings::backendUrl),
// else the offline one. An address that would send the key in clear (plain http to another machine)
// or that cannot be read is refused with a message on standard error, and the run stays offline; so
// is a run whose libcurl (curlFile, loaded only here) cannot be loaded.
// The client knows the device by the first hardware address of the network interfaces.
std::unique_ptr<GameBackend> makeGameBackend(MainThreadQueue& mainThread, const NetworkInterfaces& network,
                                             const std::string& curlFile = CurlLibrary::kSystemFile);

}  // namespace platform
