// Work posted from many threads while the main thread drains: every item runs once, on the main
// thread, in each poster's order.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace {

// Stresses the queue with eight posting threads while the main thread drains, then checks on one
// thread that a drain leaves newly posted work for the next. The posted items themselves record
// order and thread, and the totals are read once the posters are joined.
TEST(MainThreadQueue, EightThreadsPostingWhileTheMainThreadDrains) {
    constexpr int kThreads = 8;
    constexpr int kEach = 10000;
    engine::MainThreadQueue queue;
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> next(kThreads, 0);  // touched on the main thread only
    int ran = 0;
    bool offMain = false, outOfOrder = false;
    std::atomic<int> done{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // t and i are copied because the item may run after the loop has moved on.
                queue.Post([&, t, i] {
                    offMain = offMain || std::this_thread::get_id() != mainThread;
                    // next holds the index due from each poster: after item 41 it is 42.
                    outOfOrder = outOfOrder || next[static_cast<size_t>(t)] != i;
                    next[static_cast<size_t>(t)] = i + 1;
                    ++ran;
                });
            }
            ++done;
        });
    }
    while (done.load() < kThreads) queue.Drain();
    for (auto& p : posters) p.join();
    // Items posted after the loop's last drain may still be waiting.
    queue.Drain();
    EXPECT_EQ(ran, kThreads * kEach);
    EXPECT_FALSE(offMain);
    EXPECT_FALSE(outOfOrder);
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    engine::MainThreadQueue queue;
    int second = 0;
    queue.Post([&] { queue.Post([&] { ++second; }); });
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(second, 1);
}

}  // namespace
