#pragma once

#include <memory>
#include <string>

#include "tests/platform/backend/ChildProcess.h"
#include "tests/platform/backend/ParseStack.h"

namespace testing_backend {

// A psql session on the stack's database as the role Parse Server uses, fed statements by the
// test: a transaction it opens stays open (its locks held) until the test ends the session.
class PsqlSession {
  public:
    explicit PsqlSession(const ParseStack& stack);
    ~PsqlSession();
    PsqlSession(const PsqlSession&) = delete;
    PsqlSession& operator=(const PsqlSession&) = delete;

    void send(const std::string& statements);
    // Ends the session (an open transaction rolls back) and waits for psql to leave.
    void finish();

    // Runs the statements in a session of their own; their output, one row a line (fields apart by
    // |). Throws with psql's words when they fail.
    static std::string run(const ParseStack& stack, const std::string& statements);

  private:
    std::string output_;
    std::unique_ptr<ChildProcess> psql_;
};

}  // namespace testing_backend
