#pragma once

#include <string>
#include <vector>

namespace platform::testing {

// One list of calls shared by several fakes, so a test can check the order of calls across them.
class CallJournal {
  public:
    void record(std::string call);
    const std::vector<std::string>& calls() const;
    void clear();

  private:
    std::vector<std::string> calls_;
};

}  // namespace platform::testing
