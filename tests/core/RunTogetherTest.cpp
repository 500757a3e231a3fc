#include "core/jobs/RunTogether.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <span>
#include <stdexcept>
#include <thread>
#include <utility>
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

TEST(RunTogether, DoesMeanwhileOnTheCallingThreadWhileTheJobsRun) {
    std::atomic<bool> jobRunning{false}, meanwhileDone{false};
    bool jobSawMeanwhileEnd = false, meanwhileSawJob = false;
    std::thread::id meanwhileThread;
    const std::function<void()> jobs[] = {
        [&] {
            jobRunning = true;
            jobSawMeanwhileEnd = waitFor(meanwhileDone);
        },
    };
    runTogether(jobs, [&] {
        meanwhileThread = std::this_thread::get_id();
        meanwhileSawJob = waitFor(jobRunning);
        meanwhileDone = true;
    });
    EXPECT_EQ(meanwhileThread, std::this_thread::get_id());
    EXPECT_TRUE(meanwhileSawJob);
    EXPECT_TRUE(jobSawMeanwhileEnd);
}

TEST(RunTogether, JobsOfJobsRunWhileMeanwhileWaitsForThem) {
    // Every job a job starts is running before meanwhile ends: meanwhile waits
    // until all of them are running at once.
    constexpr int inner = maxHelperThreads - 1;
    std::atomic<int> running{0};
    std::atomic<bool> allRunning{false}, released{false};
    const std::function<void()> outer[] = {
        [&] {
            const std::vector<std::function<void()>> jobs(inner, [&] {
                if (++running == inner) allRunning = true;
                waitFor(released);
            });
            runTogether(jobs);
        },
    };
    bool sawAll = false;
    runTogether(outer, [&] {
        sawAll = waitFor(allRunning);
        released = true;
    });
    EXPECT_TRUE(sawAll);
    EXPECT_EQ(running, inner);
}

TEST(RunTogether, ThrowsAJobsFailureBeforeOneOfMeanwhileAndMeanwhilesAlone) {
    const std::function<void()> failing[] = {[] { throw std::runtime_error("job"); }};
    const std::function<void()> fine[] = {[] {}};
    const auto meanwhileFails = [] { throw std::logic_error("meanwhile"); };
    for (const auto& [jobs, expected] : {std::pair{std::span<const std::function<void()>>(failing), "job"},
                                         std::pair{std::span<const std::function<void()>>(fine), "meanwhile"},
                                         std::pair{std::span<const std::function<void()>>(), "meanwhile"}}) {
        try {
            runTogether(jobs, meanwhileFails);
            ADD_FAILURE() << "nothing thrown, expected " << expected;
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), expected);
        }
    }
}

}  // namespace
}  // namespace kalmor
