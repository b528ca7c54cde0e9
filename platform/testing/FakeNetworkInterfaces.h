#pragma once

#include <vector>

#include "platform/backend/NetworkInterfaces.h"

namespace platform::testing {

class CallJournal;

// Interfaces the test lists, or a refusal (list() throws std::runtime_error); records "network.list".
class FakeNetworkInterfaces : public NetworkInterfaces {
  public:
    std::vector<Interface> interfaces;
    bool refuse = false;
    CallJournal* journal = nullptr;

    std::vector<Interface> list() const override;
};

}  // namespace platform::testing
