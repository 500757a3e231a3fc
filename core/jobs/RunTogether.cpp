#include "core/jobs/RunTogether.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace kalmor {
namespace {

// The helper threads running now, in every call.
std::atomic<int> helpersRunning{0};

// One helper more, unless there are maxHelperThreads already.
bool takeHelper() {
    int running = helpersRunning.load();
    while (running < maxHelperThreads)
        if (helpersRunning.compare_exchange_weak(running, running + 1)) return true;
    return false;
}

}  // namespace

void runTogether(std::span<const std::function<void()>> jobs) {
    std::vector<std::exception_ptr> failures(jobs.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            try {
                jobs[job]();
            } catch (...) {
                failures[job] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(std::min<std::size_t>(jobs.size(), maxHelperThreads));
        for (std::size_t more = 1; more < jobs.size() && takeHelper(); ++more) {
            try {
                helpers.emplace_back([&] {
                    work();
                    --helpersRunning;
                });
            } catch (const std::system_error&) {
                --helpersRunning;
                break;
            }
        }
        work();
    }
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace kalmor
