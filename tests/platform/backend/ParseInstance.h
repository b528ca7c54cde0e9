#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/platform/backend/ChildProcess.h"
#include "tests/platform/backend/ParseStack.h"

namespace testing_backend {

// One more Parse Server instance of a running stack (scripts/backend.sh instance), on a free port
// of 127.0.0.1, with its own settings added (PARSE_*=...); ended at destruction.
class ParseInstance {
  public:
    // Waits until it answers its health check; throws naming the reason when it does not.
    ParseInstance(const ParseStack& stack, const std::vector<std::string>& settings);
    ~ParseInstance();
    ParseInstance(const ParseInstance&) = delete;
    ParseInstance& operator=(const ParseInstance&) = delete;

    const std::string& url() const { return url_; }

  private:
    std::string url_;
    std::unique_ptr<ChildProcess> server_;
};

}  // namespace testing_backend
