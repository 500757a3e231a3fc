#include "platform/real/PendingFile.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

#include "platform/real/SignalEnd.h"

namespace kalmor {
namespace {

// The path is written while no file is recorded, then recorded: a handler that
// runs in between finds nothing to remove rather than half a path.
char pendingPath[PATH_MAX];
volatile std::sig_atomic_t pathRecorded = 0;

// The signal's own action, now that nothing is left behind.
extern "C" void removeThenEnd(int signalNumber) {
    removePendingFileNow();
    endWithSignal(signalNumber);
}

}  // namespace

int createPendingFile(std::string& pattern) {
    if (pattern.size() >= sizeof pendingPath) {
        errno = ENAMETOOLONG;
        return -1;
    }
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &previous);
    const int fd = mkstemp(pattern.data());
    const int error = errno;
    if (fd >= 0) {
        std::memcpy(pendingPath, pattern.c_str(), pattern.size() + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        pathRecorded = 1;
    }
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return fd;
}

void forgetPendingFile() {
    pathRecorded = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

void removePendingFileNow() {
    if (!pathRecorded) return;
    pathRecorded = 0;
    unlink(pendingPath);
}

void installPendingFileCleanup() {
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        // A signal ignored by whoever started the program (a job in the
        // background) stays ignored.
        struct sigaction inherited {};
        if (sigaction(signalNumber, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = removeThenEnd;
        sigfillset(&action.sa_mask);
        sigaction(signalNumber, &action, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace kalmor
