#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_backend {

// A program the test runs beside itself, with settings added to its environment and, when asked,
// a pipe to its standard input. Its output goes to a file. Ended (SIGTERM, then SIGKILL) and waited
// for at destruction.
class ChildProcess {
  public:
    ChildProcess(const std::vector<std::string>& words, const std::vector<std::string>& environment,
                 const std::string& outputFile, bool withInput = false);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running();
    // The exit status once it has ended by itself, else -1.
    int exitCode() const { return exitCode_; }
    // Writes to the program's standard input; false when it is gone.
    bool write(const std::string& text);
    // Closes its standard input and waits up to the time for it to leave by itself.
    void closeInputAndWait(int milliseconds);
    void end();

  private:
    pid_t pid_ = -1;
    int input_ = -1;
    int exitCode_ = -1;
};

}  // namespace testing_backend
