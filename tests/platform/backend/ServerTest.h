#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/platform/backend/ParseStack.h"

namespace testing_backend {

// A test against the fixture's Parse Server: it fails at once, naming the reason, when the server
// is not there. A test class that sets up more first calls this SetUp and stops on a fatal failure.
class ServerTest : public ::testing::Test {
  protected:
    void SetUp() override;

    std::unique_ptr<ParseStack> stack_;
};

}  // namespace testing_backend
