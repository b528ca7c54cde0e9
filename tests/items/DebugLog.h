#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace items::testing {

// Captures what is written to the debug log (std::clog) while it lives.
class DebugLog {
  public:
    DebugLog() : previous_(std::clog.rdbuf(captured_.rdbuf())) {}
    ~DebugLog() { std::clog.rdbuf(previous_); }
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    std::string text() const { return captured_.str(); }

  private:
    std::ostringstream captured_;
    std::streambuf* previous_;
};

}  // namespace items::testing
