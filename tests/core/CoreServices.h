#pragma once

#include "platform/testing/CallJournal.h"
#include "platform/testing/TestServices.h"

namespace core_test {

// Every service Main needs, on a phone's screen and without assets, the recording ones sharing one
// journal.
struct CoreServices : platform::testing::TestServices {
    CoreServices() : TestServices({.screenWidth = 1136, .screenHeight = 640, .seed = 7}) {
        device.journal = &journal;
        network.journal = &journal;
        runtime.journal = &journal;
        backend.journal = &journal;
    }

    platform::testing::CallJournal journal;
};

}  // namespace core_test
