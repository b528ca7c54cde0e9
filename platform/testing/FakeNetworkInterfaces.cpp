/*
 * Returns a copy of the interfaces the test set, or throws; the journal entry comes first, so
 * refused calls are recorded too.
 */
#include "platform/testing/FakeNetworkInterfaces.h"

#include <stdexcept>

#include "platform/testing/CallJournal.h"

namespace platform::testing {

std::vector<NetworkInterfaces::Interface> FakeNetworkInterfaces::list() const {
    if (journal != nullptr) {
        journal->record("network.list");
    }
    if (refuse) {
        throw std::runtime_error("interface list refused");
    }
    return interfaces;
}

}  // namespace platform::testing
