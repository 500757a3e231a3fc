#include "core/jobs/RunTogether.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace kalmor {
namespace {

using namespace std::chrono_literals;

// Waits until the flag is set, a second at most.
bool waitFor(const std::atomic<bool>& flag) {
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    while (!flag && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    return flag;
}

TEST(RunTogether, RunsEveryJobOnce) {
    for (const int count : {0, 1, 3, 40}) {
        std::vector<std::atomic<int>> runs(count);
        std::vector<std::function<void()>> jobs;
        for (int i = 0; i < count; ++i) jobs.emplace_back([&runs, i] { ++runs[i]; });
        runTogether(jobs);
        for (int i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << "job " << i << " of " << count;
    }
}

TEST(RunTogether, RunsTwoJobsAtTheSameTime) {
    std::atomic<bool> first{false}, second{false};
    bool eachSawTheOther[2] = {false, false};
    const std::function<void()> jobs[] = {
        [&] { first = true; eachSawTheOther[0] = waitFor(second); },
        [&] { second = true; eachSawTheOther[1] = waitFor(first); },
    };
    runTogether(jobs);
    EXPECT_TRUE(eachSawTheOther[0]);
    EXPECT_TRUE(eachSawTheOther[1]);
}

TEST(RunTogether, ThrowsTheFirstFailureInTheJobsOrderAfterEveryJobHasRun) {
    std::atomic<bool> laterFailed{false}, lastRan{false};
    const std::function<void()> jobs[] = {
        [&] {
            waitFor(laterFailed);
            throw std::runtime_error("first");
        },
        [&] {
            laterFailed = true;
            throw std::logic_error("second");
        },
        [&] { lastRan = true; },
    };
    try {
        runTogether(jobs);
        FAIL() << "nothing thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "first");
    }
    EXPECT_TRUE(lastRan);
}

TEST(RunTogether, JobsOfJobsRunOnNoMoreThanTheHelpersAndTheCaller) {
    std::atomic<int> running{0}, most{0}, done{0};
    const auto inner = [&] {
        const int now = ++running;
        for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
        }
        std::this_thread::sleep_for(1ms);
        --running;
        ++done;
    };
    std::vector<std::function<void()>> outer;
    for (int i = 0; i < 8; ++i)
        outer.emplace_back([&] {
            const std::vector<std::function<void()>> jobs(8, inner);
            runTogether(jobs);
        });
    runTogether(outer);
    EXPECT_EQ(done, 64);
    EXPECT_LE(most, maxHelperThreads + 1);
    EXPECT_GT(most, 1);
}

}  // namespace
}  // namespace kalmor
