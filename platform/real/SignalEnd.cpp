#include "platform/real/SignalEnd.h"

#include <signal.h>
#include <unistd.h>

namespace kalmor {

void endWithSignal(int signalNumber) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signalNumber);
    // A signal whose default does not end the process.
    _exit(128 + signalNumber);
}

}  // namespace kalmor
