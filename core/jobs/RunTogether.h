#pragma once
#include <functional>
#include <span>

namespace kalmor {

// The most threads the process runs jobs on besides its own, all calls
// together: a few cores' worth, each thread's stack reserved in the address
// space.
inline constexpr int maxHelperThreads = 7;

// Runs independent jobs at the same time, on the calling thread and on the
// process's helper threads (started when first needed, at most
// maxHelperThreads, then kept for later jobs), and returns when every job has
// finished. A job that fails does not stop the others; the failure of the
// first failing job in their order is thrown again, as running them one after
// the other would throw it. Where no thread can be started (no memory left for
// its stack) the calling thread runs the jobs itself. Jobs may call
// runTogether in turn.
void runTogether(std::span<const std::function<void()>> jobs);

// The same, while the calling thread first does `meanwhile`. Every helper is
// started before `meanwhile` begins, so that it may load a shared library (no
// thread can start while one loads) while the jobs, and the jobs they start,
// run. A failure of `meanwhile` is thrown after those of the jobs.
void runTogether(std::span<const std::function<void()>> jobs, const std::function<void()>& meanwhile);

}  // namespace kalmor
