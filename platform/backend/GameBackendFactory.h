#pragma once

#include <memory>

#include "platform/backend/GameBackend.h"

namespace platform {

class MainThreadQueue;
class NetworkInterfaces;

// The backend of this run: the HTTP client when a service address is set (BuildSettings::backendUrl),
// else the offline one. An address that would send the key in clear (plain http to another machine)
// or that cannot be read is refused with a message on standard error, and the run stays offline.
// The client knows the device by the first hardware address of the network interfaces.
std::unique_ptr<GameBackend> makeGameBackend(MainThreadQueue& mainThread, const NetworkInterfaces& network);

}  // namespace platform
