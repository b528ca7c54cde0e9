#pragma once

#include <vector>

#include "platform/app/RuntimeHints.h"

namespace platform::testing {

class CallJournal;

// Counts the requests; records "runtime.keepRunningInBackground", "runtime.useTouchPointInput" and
// "runtime.collectMemory".
class FakeRuntimeHints : public RuntimeHints {
  public:
    int keepRunningRequests = 0;
    int touchPointRequests = 0;
    std::vector<double> collections;  // the imminence of each collection hint
    CallJournal* journal = nullptr;

    void keepRunningInBackground() override;
    void useTouchPointInput() override;
    void collectMemory(double imminence) override;

  private:
    void record(const char* call);
};

}  // namespace platform::testing
