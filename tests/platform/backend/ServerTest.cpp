/*
 * Turns an exception while opening the stack into a fatal failure, so gtest skips the test body.
 */
#include "tests/platform/backend/ServerTest.h"

#include <exception>

namespace testing_backend {

void ServerTest::SetUp() {
    try {
        stack_ = std::make_unique<ParseStack>(ParseStack::fromFixture());
    } catch (const std::exception& error) {
        FAIL() << error.what();
    }
}

}  // namespace testing_backend
