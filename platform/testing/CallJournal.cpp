/*
 * Appends calls in the order they arrive; calls() returns a reference to the live list, so later
 * records and clear() show through it.
 */
#include "platform/testing/CallJournal.h"

namespace platform::testing {

void CallJournal::record(std::string call) {
    calls_.push_back(std::move(call));
}

const std::vector<std::string>& CallJournal::calls() const {
    return calls_;
}

void CallJournal::clear() {
    calls_.clear();
}

}  // namespace platform::testing
