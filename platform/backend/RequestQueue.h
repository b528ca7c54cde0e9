#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "platform/backend/BackendRequest.h"

namespace platform {

// The client's requests waiting to go out, in call order, bounded: once it holds `capacity`
// requests, each new one pushes out the oldest event or log line, else the oldest player save.
// Scores are never dropped, and reads leave by their deadline, so only those two can exceed the bound.
class RequestQueue {
  public:
    explicit RequestQueue(std::size_t capacity);

    // Adds at the back; returns the request that made room, if one had to.
    std::optional<BackendRequest> push(BackendRequest request);
    std::optional<BackendRequest> pop();
    // The reads whose deadline has passed, taken out in their order.
    std::vector<BackendRequest> takeExpired(BackendRequest::Clock::time_point now);
    // The earliest deadline of a waiting read.
    std::optional<BackendRequest::Clock::time_point> nextDeadline() const;
    // Everything that waits, in order, leaving the queue empty.
    std::vector<BackendRequest> takeAll();

    bool empty() const { return requests_.empty(); }
    std::size_t size() const { return requests_.size(); }

  private:
    std::optional<BackendRequest> makeRoom();
    std::optional<BackendRequest> takeFirst(bool (*matches)(const BackendRequest&));

    std::size_t capacity_;
    std::deque<BackendRequest> requests_;
};

}  // namespace platform
