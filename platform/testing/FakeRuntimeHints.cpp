/*
 * Each hint updates its own counter or list and then goes through record(), which skips the
 * journal when none is attached.
 */
#include "platform/testing/FakeRuntimeHints.h"

#include "platform/testing/CallJournal.h"

namespace platform::testing {

void FakeRuntimeHints::keepRunningInBackground() {
    ++keepRunningRequests;
    record("runtime.keepRunningInBackground");
}

void FakeRuntimeHints::useTouchPointInput() {
    ++touchPointRequests;
    record("runtime.useTouchPointInput");
}

void FakeRuntimeHints::collectMemory(double imminence) {
    // Kept in call order, so the size is also the number of hints.
    collections.push_back(imminence);
    record("runtime.collectMemory");
}

void FakeRuntimeHints::record(const char* call) {
    if (journal != nullptr) {
        journal->record(call);
    }
}

}  // namespace platform::testing
