/*
 * Stops PostgreSQL or locks its Score table while a client posts, then checks through the stack's
 * own requests what was stored. The faults come from the backend script and from a separate psql
 * session, the client's progress is followed through its log lines, and waitFor turns each of
 * these into a step the test can wait on. Every test that posts a score uses a fresh player name,
 * so its row count is not disturbed by other rows.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/backend/ChildProcess.h"
#include "tests/platform/backend/ClientUnderTest.h"
#include "tests/platform/backend/ParseStack.h"
#include "tests/platform/backend/PsqlSession.h"
#include "tests/platform/backend/ServerTest.h"

// The server and the client when PostgreSQL stops, or holds a score's write half-done, on the
// fixture's stack that only these tests use.
namespace {

using namespace std::chrono_literals;
using testing_backend::ChildProcess;
using testing_backend::ClientUnderTest;
using testing_backend::ParseStack;
using testing_backend::PsqlSession;

// Waits for the condition up to the time; whether it came.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    // The condition is tried before the clock is looked at, so it runs at least once even with a
    // limit of zero.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// Counts lines, not occurrences: a line that holds the part twice counts once.
int count(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

// A query that printed nothing counts as 0, so a surrounding waitFor keeps polling instead of stoi
// throwing.
int number(const std::string& text) {
    return text.empty() ? 0 : std::stoi(text);
}

class DatabaseFaultTest : public testing_backend::ServerTest {
  protected:
    // PostgreSQL is running again when a test ends, whatever it did.
    void TearDown() override {
        // GoogleTest calls TearDown even after a failed SetUp, when there may be no stack to
        // start.
        if (stack_) {
            stack_->script("start-postgres");
        }
    }

    std::unique_ptr<ClientUnderTest> client() {
        return std::make_unique<ClientUnderTest>(ClientUnderTest::options(stack_->url(), "aa:bb"),
                                                 stack_->gameKey());
    }
    // Runs scripts/backend.sh on this stack as the fixture does (limits lifted); its output.
    std::string runScript(const std::vector<std::string>& words) {
        // The pid keeps test processes from sharing a file. The unlink below matters because
        // ChildProcess appends: text of an earlier run would otherwise be returned with this
        // one's.
        const std::string output = stack_->folder() + "/script-" + std::to_string(getpid()) + ".out";
        std::vector<std::string> command = {RALVORIA_BACKEND_SCRIPT};
        command.insert(command.end(), words.begin(), words.end());
        command.insert(command.end(), {"--dir", stack_->folder()});
        unlink(output.c_str());
        ChildProcess script(command,
                            {"PARSE_SCORE_POSTS_PER_MINUTE=1000000", "PARSE_READS_PER_MINUTE=1000000",
                             "PARSE_WRITES_PER_MINUTE=1000000"},
                            output);
        // No input pipe was asked for, so this only waits, up to two minutes. A script still
        // running then has exit code -1 and fails the check below.
        script.closeInputAndWait(120000);
        std::ifstream file(output);
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_EQ(script.exitCode(), 0) << text.str();
        return text.str();
    }
    bool healthIs(long status) {
        try {
            // A request that throws counts as "not yet", which lets waitFor poll a server that
            // cannot be reached.
            return stack_->send("health", "").first == status;
        } catch (const std::runtime_error&) {
            return false;
        }
    }
};

TEST_F(DatabaseFaultTest, WhileTheDatabaseIsDownHealthAnswers503AndAnEventIsRefused) {
    ASSERT_TRUE(healthIs(200));
    stack_->script("stop-postgres");
    auto [status, health] = stack_->send("health", "");
    EXPECT_EQ(status, 503) << health.dump();
    auto [eventStatus, event] = stack_->send("events/Tesoros", R"({"dimensions":{"item":"Jarron"}})");
    EXPECT_EQ(eventStatus, 500) << event.dump();
    // The default of 0 makes an answer without a code fail as well.
    EXPECT_EQ(event.value("code", 0), 1) << event.dump();

    stack_->script("start-postgres");
    // Only PostgreSQL was started again, so the server has to find its way back to it without a
    // restart of its own.
    EXPECT_TRUE(waitFor([&] { return healthIs(200); }, 10s));
}

TEST_F(DatabaseFaultTest, AScorePostedWhileTheDatabaseIsDownIsStoredOnceItIsBack) {
    auto game = client();
    const std::string player = ClientUnderTest::uniqueName("outage");
    stack_->script("stop-postgres");
    game->backend().submitScore("tesoros", 12, player);
    // Two refusals prove that a retry, too, met the stopped database, so the score can only be
    // stored by a later try.
    ASSERT_TRUE(waitFor([&] { return count(game->logLines(), "HTTP 500") >= 2; }, 10s))
        << "the post was not tried twice while the database was down";
    stack_->script("start-postgres");

    // The row is looked up right after this read with no further wait, so the test depends on the
    // pending post being settled before the read is answered.
    auto read = game->read("tesoros", 30000ms);
    EXPECT_TRUE(read.entries) << read.failure.value_or("no answer");
    EXPECT_EQ(stack_->find("classes/Score", {{"player", player}}).size(), 1u);
}

// The client gives up on a post whose INSERT waits behind a lock; that INSERT then either fails
// (it is cancelled) or goes through once the lock goes. Either way the retry ends with one row.
TEST_F(DatabaseFaultTest, AScoreWhoseFirstWriteWasLeftHalfDoneIsStoredOnce) {
    // Picks the sessions whose INSERT into Score is waiting for a lock. The fragment completes
    // both the count and the cancel below, whose own text starts with SELECT and so does not
    // match.
    const char* waitingInserts =
        "FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND query LIKE 'INSERT INTO \"Score\"%'";
    for (const bool cancelTheFirstWrite : {true, false}) {
        SCOPED_TRACE(cancelTheFirstWrite ? "the blocked INSERT is cancelled"
                                         : "the blocked INSERT goes through");
        auto game = client();
        const std::string player = ClientUnderTest::uniqueName("half-done");
        // A table lock lasts only as long as its transaction, so it needs a session that stays
        // open; the one-off queries go through PsqlSession::run.
        PsqlSession lock(*stack_);
        lock.send("BEGIN; LOCK TABLE \"Score\" IN ACCESS EXCLUSIVE MODE;");
        // Sending the statement does not show that the lock is held, so a second session polls
        // pg_locks until it is granted. That query reads only the catalogs and is not blocked by
        // the lock on Score.
        ASSERT_TRUE(waitFor(
            [&] {
                return number(PsqlSession::run(*stack_,
                                               "SELECT count(*) FROM pg_locks l JOIN pg_class c ON "
                                               "c.oid = l.relation WHERE c.relname = 'Score' AND "
                                               "l.mode = 'AccessExclusiveLock' AND l.granted;")) == 1;
            },
            10s));

        game->backend().submitScore("tesoros", 21, player);
        ASSERT_TRUE(waitFor([&] { return count(game->logLines(), "trying again") >= 1; }, 10s))
            << "the client did not give up on its first try";
        // The client has given up by now, but its INSERT must still be waiting in the database;
        // without that, neither outcome would be tested.
        ASSERT_GE(number(PsqlSession::run(*stack_, std::string("SELECT count(*) ") + waitingInserts + ";")),
                  1);
        if (cancelTheFirstWrite) {
            // Cancels the statement and leaves the connection open. It has to come before the lock
            // is released, while the INSERT can still be found waiting.
            PsqlSession::run(*stack_, std::string("SELECT pg_cancel_backend(pid) ") + waitingInserts + ";");
        }
        // From here an INSERT that was not cancelled goes through, so the client's retry meets a
        // score already written; the count of 1 below shows that it added no second row.
        lock.finish();

        auto read = game->read("tesoros", 30000ms);
        EXPECT_TRUE(read.entries) << read.failure.value_or("no answer");
        EXPECT_EQ(stack_->find("classes/Score", {{"player", player}}).size(), 1u);
        EXPECT_EQ(count(game->logLines(), "failed"), 0);
    }
}

// The script says what it stopped; started again (as after a reboot), the stack comes back on the
// same ports, so the address the game was given still holds, with its rows.
TEST_F(DatabaseFaultTest, AStackStoppedAndStartedAgainKeepsItsPortsAndItsRows) {
    const std::string player = ClientUnderTest::uniqueName("kept");
    ASSERT_EQ(stack_
                  ->post("classes/Score", {{"board", "tesoros"},
                                           {"player", player},
                                           {"value", 3},
                                           {"postId", "7d444840-9dc0-11d1-b245-5ffdce74fad2"}})
                  .first,
              201);
    // Noted before the stop, to be compared with what the restarted stack reports.
    const std::string url = stack_->url();
    const int ports[] = {stack_->port("PG_PORT"), stack_->port("REDIS_PORT"), stack_->port("PARSE_PORT")};

    const std::string stopped = runScript({"stop"});
    for (const std::string& part :
         {std::string("backend: stopped Parse Server (pid "), std::string("Redis (pid "),
          "PostgreSQL (port " + std::to_string(ports[0]) + ")"}) {
        EXPECT_NE(stopped.find(part), std::string::npos) << stopped;
    }
    // A stop with nothing running must also exit with 0, which runScript checks.
    EXPECT_NE(runScript({"stop"}).find("backend: nothing was running in"), std::string::npos);
    runScript({"start", "--quiet"});

    // Read anew from the fixture: stack_ was loaded before the restart, so comparing its values
    // would prove nothing.
    auto restarted = ParseStack::fromFixture();
    EXPECT_EQ(restarted.url(), url);
    EXPECT_EQ(restarted.port("PG_PORT"), ports[0]);
    EXPECT_EQ(restarted.port("REDIS_PORT"), ports[1]);
    EXPECT_EQ(restarted.port("PARSE_PORT"), ports[2]);
    EXPECT_EQ(restarted.find("classes/Score", {{"player", player}}).size(), 1u);
}

}  // namespace
