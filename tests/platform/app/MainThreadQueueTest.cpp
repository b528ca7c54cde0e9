/*
 * Pins the contract of platform::MainThreadQueue: post only stores work, and a later drain runs it
 * in order, once per task, even when a task throws.
 */
#include "platform/app/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(MainThreadQueue, RunsPostedWorkInOrderOnDrain) {
    platform::MainThreadQueue queue;
    std::vector<int> order;
    queue.post([&] { order.push_back(1); });
    queue.post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    queue.drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(queue.empty());
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    platform::MainThreadQueue queue;
    int runs = 0;
    // The inner post happens during the first drain, so runs is 0 after it and 1 after the second.
    queue.post([&] { queue.post([&] { ++runs; }); });
    queue.drain();
    EXPECT_EQ(runs, 0);
    queue.drain();
    EXPECT_EQ(runs, 1);
}

TEST(MainThreadQueue, AcceptsPostsFromOtherThreads) {
    platform::MainThreadQueue queue;
    int runs = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            // runs needs no atomic: the threads only post, and the increments happen in the drain
            // after the joins, 4 * 100 = 400.
            for (int i = 0; i < 100; ++i) queue.post([&] { ++runs; });
        });
    }
    for (auto& thread : threads) thread.join();
    queue.drain();
    EXPECT_EQ(runs, 400);
}

TEST(MainThreadQueue, ATaskThatThrowsDoesNotRunAgain) {
    platform::MainThreadQueue queue;
    int runs = 0;
    queue.post([&] {
        ++runs;
        throw std::runtime_error("failed");
    });
    EXPECT_THROW(queue.drain(), std::runtime_error);
    // A task still queued after the exception would raise runs to 2 here.
    queue.drain();
    EXPECT_EQ(runs, 1);
}

}  // namespace
