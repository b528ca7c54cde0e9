/*
 * Holds waiting requests in one deque in call order, with removal by kind and by deadline as well
 * as from the front. When the queue is full, push() first tries to evict an older request and only
 * then decides about the newcomer. Requests leave by being moved out to the caller, who can still
 * act on an evicted or expired one.
 */
#include "platform/backend/RequestQueue.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace platform {

namespace {

bool isEventOrLogLine(const BackendRequest& request) {
    return request.kind == BackendRequest::Kind::Event || request.kind == BackendRequest::Kind::LogLine;
}

bool isPlayerSave(const BackendRequest& request) {
    return request.kind == BackendRequest::Kind::PlayerSave;
}

}  // namespace

RequestQueue::RequestQueue(std::size_t capacity) : capacity_(capacity) {}

// The returned request may be the newcomer itself. With capacity 2 and two scores waiting, a
// droppable request comes straight back, while one that is not droppable is appended and the size
// becomes 3.
std::optional<BackendRequest> RequestQueue::push(BackendRequest request) {
    std::optional<BackendRequest> dropped;
    if (requests_.size() >= capacity_) {
        dropped = makeRoom();
    }
    // One eviction pays for one newcomer, so a queue already above its capacity keeps its size
    // here and shrinks only through the other removals.
    if (dropped || requests_.size() < capacity_ || !request.isDroppable()) {
        requests_.push_back(std::move(request));
        return dropped;
    }
    // Full of scores and reads: the newcomer is the one to drop.
    return request;
}

// The order of the two searches is the priority: a player save goes only when no event or log line
// waits, even if the save is older.
std::optional<BackendRequest> RequestQueue::makeRoom() {
    if (auto dropped = takeFirst(&isEventOrLogLine)) {
        return dropped;
    }
    return takeFirst(&isPlayerSave);
}

std::optional<BackendRequest> RequestQueue::takeFirst(bool (*matches)(const BackendRequest&)) {
    auto found = std::find_if(requests_.begin(), requests_.end(), matches);
    if (found == requests_.end()) {
        return std::nullopt;
    }
    // The request must be moved out before erase, which destroys the element and invalidates the
    // iterator.
    BackendRequest request = std::move(*found);
    requests_.erase(found);
    return request;
}

std::optional<BackendRequest> RequestQueue::pop() {
    if (requests_.empty()) {
        return std::nullopt;
    }
    BackendRequest request = std::move(requests_.front());
    requests_.pop_front();
    return request;
}

std::vector<BackendRequest> RequestQueue::takeExpired(BackendRequest::Clock::time_point now) {
    std::vector<BackendRequest> expired;
    // Requests still in time move to the front and the expired ones to the tail, both in their old
    // order. A deadline equal to now counts as expired.
    auto kept =
        std::stable_partition(requests_.begin(), requests_.end(),
                              [now](const BackendRequest& request) { return request.deadline > now; });
    std::move(kept, requests_.end(), std::back_inserter(expired));
    requests_.erase(kept, requests_.end());
    return expired;
}

// Scans the whole queue, since call order says nothing about deadlines. time_point::max() stands
// for no deadline and is skipped, so nullopt means there is nothing to wake up for.
std::optional<BackendRequest::Clock::time_point> RequestQueue::nextDeadline() const {
    std::optional<BackendRequest::Clock::time_point> earliest;
    for (const BackendRequest& request : requests_) {
        if (request.deadline != BackendRequest::Clock::time_point::max() &&
            (!earliest || request.deadline < *earliest)) {
            earliest = request.deadline;
        }
    }
    return earliest;
}

std::vector<BackendRequest> RequestQueue::takeAll() {
    std::vector<BackendRequest> all(std::make_move_iterator(requests_.begin()),
                                    std::make_move_iterator(requests_.end()));
    // Moving the elements out leaves emptied requests in the deque, so they still have to be
    // removed.
    requests_.clear();
    return all;
}

}  // namespace platform
