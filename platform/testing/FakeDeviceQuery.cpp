/*
 * Answers every device question straight from a public field, so a test can change an answer
 * between two calls. The one method that changes state is initialise(), which leaves a count, the
 * orientation and, with a journal attached, an entry naming that orientation.
 */
#include "platform/testing/FakeDeviceQuery.h"

#include "platform/testing/CallJournal.h"

namespace platform::testing {

void FakeDeviceQuery::initialise(bool landscape) {
    ++initialiseCalls;
    initialisedLandscape = landscape;
    // The journal is optional; count and orientation are kept without it.
    if (journal != nullptr) {
        journal->record(landscape ? "device.initialise landscape" : "device.initialise portrait");
    }
}

double FakeDeviceQuery::screenPixelWidth() const {
    return pixelWidth;
}

double FakeDeviceQuery::screenPixelHeight() const {
    return pixelHeight;
}

int FakeDeviceQuery::resolutionX() const {
    return resolutionWidth;
}

int FakeDeviceQuery::resolutionY() const {
    return resolutionHeight;
}

std::string FakeDeviceQuery::manufacturer() const {
    return manufacturerText;
}

std::string FakeDeviceQuery::systemName() const {
    return systemNameText;
}

std::string FakeDeviceQuery::platformVersion() const {
    return platformVersionText;
}

}  // namespace platform::testing
