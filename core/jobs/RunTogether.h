#pragma once
#include <functional>
#include <span>

namespace kalmor {

// The most threads the process runs jobs on besides its own, all calls
// together: a few cores' worth, each thread's stack reserved in the address
// space.
inline constexpr int maxHelperThreads = 7;

// Runs independent jobs at the same time, on the calling thread and on helper
// threads while there are fewer than maxHelperThreads in the process, and
// returns when every job has finished. A job that fails does not stop the
// others; the failure of the first failing job in their order is thrown
// again, as running them one after the other would throw it. Where no thread
// can be started (no memory left for its stack) the calling thread runs the
// jobs itself. Jobs may call runTogether in turn.
void runTogether(std::span<const std::function<void()>> jobs);

}  // namespace kalmor
