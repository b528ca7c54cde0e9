/*
 * Checks RequestQueue through its public calls: what push gives up when the queue is full, and how
 * reads expire while the rest stays in order. Paths serve as the identity of each request, so the
 * expected results are plain lists of strings.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/backend/RequestQueue.h"

namespace {

using platform::BackendRequest;
using platform::RequestQueue;
using Kind = BackendRequest::Kind;

// Leaves the deadline as BackendRequest sets it; the deadline test overwrites it for its reads.
BackendRequest request(Kind kind, std::string path) {
    BackendRequest made;
    made.kind = kind;
    made.path = std::move(path);
    return made;
}

std::vector<std::string> paths(std::vector<BackendRequest> requests) {
    std::vector<std::string> result;
    for (const auto& r : requests) {
        result.push_back(r.path);
    }
    return result;
}

// A full queue makes room by dropping the oldest event or log line, then the oldest player save,
// and never a score: scores (and reads, which leave by their deadline) may go beyond the bound.
TEST(RequestQueue, AFullQueueDropsTheOldestEventsAndLogLinesFirstAndNeverAScore) {
    struct Case {
        const char* name;
        std::vector<BackendRequest> queued;
        BackendRequest added;
        // The path of the request push hands back, or nothing when all were kept.
        std::optional<std::string> dropped;
        std::vector<std::string> left;
    };
    // In the first case the event e1 goes and not l1: events and log lines rank alike, and e1 has
    // waited longer. In the last, the queue holds only scores, so the added event itself comes
    // back from push.
    const std::vector<Case> cases = {
        {"oldest event goes",
         {request(Kind::Score, "s1"), request(Kind::Event, "e1"), request(Kind::LogLine, "l1")},
         request(Kind::Score, "s2"),
         "e1",
         {"s1", "l1", "s2"}},
        {"log line before a save",
         {request(Kind::PlayerSave, "p1"), request(Kind::LogLine, "l1"), request(Kind::Score, "s1")},
         request(Kind::Event, "e1"),
         "l1",
         {"p1", "s1", "e1"}},
        {"then the oldest save",
         {request(Kind::Score, "s1"), request(Kind::PlayerSave, "p1"), request(Kind::PlayerSave, "p2")},
         request(Kind::Score, "s2"),
         "p1",
         {"s1", "p2", "s2"}},
        {"scores only: a score still goes in",
         {request(Kind::Score, "s1"), request(Kind::Score, "s2"), request(Kind::Read, "r1")},
         request(Kind::Score, "s3"),
         std::nullopt,
         {"s1", "s2", "r1", "s3"}},
        {"scores only: a new event is the one dropped",
         {request(Kind::Score, "s1"), request(Kind::Score, "s2"), request(Kind::Score, "s3")},
         request(Kind::Event, "e1"),
         "e1",
         {"s1", "s2", "s3"}},
    };
    for (const Case& c : cases) {
        // Three places, and each case queues exactly three requests, so the first pushes must drop
        // nothing and the added one is the first to find the queue full.
        RequestQueue queue(3);
        for (const auto& r : c.queued) {
            EXPECT_FALSE(queue.push(r)) << c.name;
        }
        auto dropped = queue.push(c.added);
        EXPECT_EQ(dropped ? std::optional(dropped->path) : std::nullopt, c.dropped) << c.name;
        // Taking everything also shows the order: survivors keep their places and the added
        // request comes last.
        EXPECT_EQ(paths(queue.takeAll()), c.left) << c.name;
    }
}

TEST(RequestQueue, ReadsLeaveByTheirDeadlineAndTheRestKeepsItsOrder) {
    // One fixed starting time for both deadlines and the later queries, so the test neither sleeps
    // nor depends on its own speed.
    const auto now = BackendRequest::Clock::now();
    RequestQueue queue(8);
    auto early = request(Kind::Read, "r-early");
    early.deadline = now + std::chrono::seconds(1);
    auto late = request(Kind::Read, "r-late");
    late.deadline = now + std::chrono::seconds(5);
    queue.push(request(Kind::Score, "s1"));
    queue.push(early);
    queue.push(request(Kind::Event, "e1"));
    queue.push(late);

    EXPECT_EQ(queue.nextDeadline(), early.deadline);
    EXPECT_TRUE(queue.takeExpired(now).empty());
    // Two seconds on, the read due after one second has expired and the one due after five has
    // not. The score and the event stay, whatever the time.
    EXPECT_EQ(paths(queue.takeExpired(now + std::chrono::seconds(2))), std::vector<std::string>{"r-early"});
    EXPECT_EQ(queue.nextDeadline(), late.deadline);
    // pop goes by order of arrival, not by deadline, and closes the gap the expired read left
    // between s1 and e1.
    EXPECT_EQ(queue.pop()->path, "s1");
    EXPECT_EQ(queue.pop()->path, "e1");
    EXPECT_EQ(queue.pop()->path, "r-late");
    EXPECT_FALSE(queue.pop());
}

}  // namespace
