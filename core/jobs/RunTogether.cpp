#include "core/jobs/RunTogether.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace kalmor {
namespace {

// One call's jobs, taken one at a time by the caller and the helpers.
struct Batch {
    std::span<const std::function<void()>> jobs;
    std::vector<std::exception_ptr> failures;
    std::size_t taken = 0;
    std::size_t finished = 0;
};

// The helper threads of the process, started when jobs first need them and
// kept waiting for more: jobs started while a shared library loads (when no
// thread can start) still find their helpers.
class Helpers {
public:
    // Makes the batch's jobs open to the helpers, starting helpers for them
    // (every helper when `all`) up to maxHelperThreads.
    void open(Batch& batch, bool all) {
        std::unique_lock lock(mutex_);
        opened_.push_back(&batch);
        const std::size_t others = batch.jobs.size() - 1;
        const auto idle = static_cast<std::size_t>(idle_);
        const std::size_t more = all ? maxHelperThreads : (others > idle ? others - idle : 0);
        if (more > 0) start(lock, more);
        jobOpened_.notify_all();
    }

    // Runs the batch's jobs not taken yet on the calling thread, then waits
    // for those the helpers took.
    void finish(Batch& batch) {
        std::unique_lock lock(mutex_);
        while (batch.taken < batch.jobs.size()) runOne(lock, batch);
        jobFinished_.wait(lock, [&] { return batch.finished == batch.jobs.size(); });
    }

private:
    // Starts up to `count` more helpers; fewer where no thread can start.
    void start(std::unique_lock<std::mutex>& lock, std::size_t count) {
        count = std::min<std::size_t>(count, static_cast<std::size_t>(maxHelperThreads - started_));
        started_ += static_cast<int>(count);
        lock.unlock();
        std::size_t failed = 0;
        for (std::size_t i = 0; i < count; ++i) {
            try {
                std::thread([this] { serve(); }).detach();
            } catch (const std::system_error&) {
                failed = count - i;
                break;
            }
        }
        lock.lock();
        started_ -= static_cast<int>(failed);
    }

    void serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            jobOpened_.wait(lock, [&] { return !opened_.empty(); });
            --idle_;
            runOne(lock, *opened_.front());
        }
    }

    // Takes the batch's next job and runs it with the lock released.
    void runOne(std::unique_lock<std::mutex>& lock, Batch& batch) {
        const std::size_t job = batch.taken++;
        if (batch.taken == batch.jobs.size()) opened_.remove(&batch);
        lock.unlock();
        try {
            batch.jobs[job]();
        } catch (...) {
            batch.failures[job] = std::current_exception();
        }
        lock.lock();
        if (++batch.finished == batch.jobs.size()) jobFinished_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable jobOpened_, jobFinished_;
    std::list<Batch*> opened_;  // batches with jobs not taken yet, oldest first
    int started_ = 0;           // helpers started, busy or idle
    int idle_ = 0;              // helpers waiting for a job
};

// Never destroyed: its helpers wait on it until the process ends.
Helpers& helpers() {
    static Helpers* const process = new Helpers;
    return *process;
}

void runJobs(std::span<const std::function<void()>> jobs, const std::function<void()>* meanwhile) {
    std::exception_ptr meanwhileFailure;
    if (!jobs.empty()) {
        Batch batch{jobs, std::vector<std::exception_ptr>(jobs.size())};
        helpers().open(batch, meanwhile != nullptr);
        if (meanwhile) {
            try {
                (*meanwhile)();
            } catch (...) {
                meanwhileFailure = std::current_exception();
            }
        }
        helpers().finish(batch);
        for (const std::exception_ptr& failure : batch.failures)
            if (failure) std::rethrow_exception(failure);
    } else if (meanwhile) {
        (*meanwhile)();
    }
    if (meanwhileFailure) std::rethrow_exception(meanwhileFailure);
}

}  // namespace

void runTogether(std::span<const std::function<void()>> jobs) { runJobs(jobs, nullptr); }

void runTogether(std::span<const std::function<void()>> jobs, const std::function<void()>& meanwhile) {
    runJobs(jobs, &meanwhile);
}

}  // namespace kalmor
