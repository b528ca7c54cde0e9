/*
 * Drives a psql child process whose input the test writes to and whose output lands in a file of
 * its own in the stack's folder. That output is complete only once the process has ended, so run
 * calls finish before it reads the file.
 */
#include "tests/platform/backend/PsqlSession.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_backend {

namespace {

std::string outputFile(const ParseStack& stack) {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, the counter separates sessions
    // within one.
    return stack.folder() + "/psql-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + ".out";
}

std::unique_ptr<ChildProcess> startPsql(const ParseStack& stack, const std::string& output) {
    // ON_ERROR_STOP makes psql quit with a nonzero code at the first failing statement, which is
    // what run checks. -X skips the user's psqlrc, and -t and -A leave bare rows.
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{"psql", "-X", "-q", "-t", "-A", "-v", "ON_ERROR_STOP=1", "-h", "127.0.0.1",
                                 "-p", std::to_string(stack.port("PG_PORT")), "-U", "parse", "-d",
                                 "ralvoria"},
        std::vector<std::string>{"PGPASSWORD=" + stack.secret("PG_PARSE_PASSWORD")}, output, true);
}

std::string contentOf(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

PsqlSession::PsqlSession(const ParseStack& stack)
    : output_(outputFile(stack)), psql_(startPsql(stack, output_)) {}

PsqlSession::~PsqlSession() {
    // run has already finished its session by now, so this can be the second call.
    finish();
    unlink(output_.c_str());
}

void PsqlSession::send(const std::string& statements) {
    if (!psql_->write(statements + "\n")) {
        throw std::runtime_error("psql left: " + contentOf(output_));
    }
}

void PsqlSession::finish() {
    psql_->closeInputAndWait(10000);
    psql_->end();
}

std::string PsqlSession::run(const ParseStack& stack, const std::string& statements) {
    PsqlSession session(stack);
    session.send(statements);
    session.finish();
    std::string output = contentOf(session.output_);
    if (session.psql_->exitCode() != 0) {
        throw std::runtime_error("psql failed on " + statements + ": " + output);
    }
    return output;
}

}  // namespace testing_backend
