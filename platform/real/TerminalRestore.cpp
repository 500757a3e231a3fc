#include "platform/real/TerminalRestore.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include <curses.h>
#include <term.h>

#include "platform/real/EmergencyFile.h"
#include "platform/real/PendingFile.h"
#include "platform/real/SignalEnd.h"

namespace kalmor {
namespace {

volatile std::sig_atomic_t cursesActive = 0;
volatile std::sig_atomic_t requestedSignal = 0;
// The process group of the child the program waits for, or 0.
volatile std::sig_atomic_t childGroup = 0;
// When the first request came (CLOCK_MONOTONIC milliseconds). A hang-up comes
// from the kernel and again from the shell that loses its terminal: a request
// within a second of the first is the same one, a later one ends the program
// at once. Only handlers, which nothing interrupts, and requestEnd, which holds
// the signals back, touch it.
volatile long long firstRequestMilliseconds = 0;
constexpr long long sameRequestMilliseconds = 1000;

// What the handlers need to give the terminal back without ncurses: the modes
// it had before the program, and the sequences that leave the program's
// screen, noted while nothing is in a hurry.
termios shellModes{};
bool shellModesKnown = false;
char leavingSequence[256];
std::size_t leavingLength = 0;

constexpr int faultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP};

std::vector<int> requestSignals() {
    std::vector<int> signals = {SIGHUP, SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,
                                SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,  SIGPWR};
#ifdef SIGSTKFLT
    signals.push_back(SIGSTKFLT);
#endif
    for (int realTime = SIGRTMIN; realTime <= SIGRTMAX; ++realTime) signals.push_back(realTime);
    return signals;
}

// Whether the terminal has an alternate screen, which leaving gives back; on
// one without, leaving clears the screen and puts the cursor at the top left.
bool alternateScreen = false;

const char* capability(const char* name) {
    const char* sequence = tigetstr(const_cast<char*>(name));
    if (sequence == nullptr || sequence == reinterpret_cast<const char*>(-1)) return nullptr;
    return sequence;
}

int appendToLeaving(int character) {
    if (leavingLength < sizeof leavingSequence) leavingSequence[leavingLength++] = static_cast<char>(character);
    return character;
}

// The capability as the terminal takes it, its padding (vt100's "$<50>") done.
void appendCapability(const char* name) {
    if (const char* sequence = capability(name)) tputs(sequence, 1, appendToLeaving);
}

// ncurses' own handlers (suspend, resize) must not outlive its screen: a Ctrl-Z
// once the terminal is the shell's again would put the program's modes back.
void defaultCursesSignals() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : {SIGTSTP, SIGTTIN, SIGTTOU, SIGWINCH, SIGCONT}) sigaction(signalNumber, &action, nullptr);
}

// The terminal given back from a signal handler: write and tcsetattr only.
void restoreTerminalNow() {
    if (!cursesActive) return;
    cursesActive = 0;
    defaultCursesSignals();
    std::size_t written = 0;
    while (written < leavingLength) {
        const ssize_t n = write(STDOUT_FILENO, leavingSequence + written, leavingLength - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    if (shellModesKnown) tcsetattr(STDIN_FILENO, TCSANOW, &shellModes);
}

[[noreturn]] void endNow(int signalNumber) {
    removePendingFileNow();
    if (childGroup > 0) kill(-static_cast<pid_t>(childGroup), SIGKILL);
    writeEmergencyFileNow();
    restoreTerminalNow();
    tellEmergencyFileNow();
    endWithSignal(signalNumber);
}

long long monotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void noteFirstRequest(int signalNumber) {
    if (requestedSignal != 0) return;
    firstRequestMilliseconds = monotonicMilliseconds();
    requestedSignal = signalNumber;
}

extern "C" void noteRequestToEnd(int signalNumber) {
    if (requestedSignal == 0)
        noteFirstRequest(signalNumber);
    else if (monotonicMilliseconds() - firstRequestMilliseconds > sameRequestMilliseconds)
        endNow(signalNumber);
}

extern "C" void endAfterFault(int signalNumber) { endNow(signalNumber); }

void handle(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    // Nothing interrupts a handler: one of them ends the program at a time.
    sigfillset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void installTerminalRestore() {
    shellModesKnown = tcgetattr(STDIN_FILENO, &shellModes) == 0;
    for (const int signalNumber : requestSignals()) handle(signalNumber, noteRequestToEnd);
    for (const int signalNumber : faultSignals) handle(signalNumber, endAfterFault);
    std::signal(SIGXFSZ, SIG_IGN);
}

void markCursesActive(bool active) {
    if (active) {
        alternateScreen = capability("smcup") != nullptr && capability("rmcup") != nullptr;
        leavingLength = 0;
        for (const char* name : {"sgr0", "cnorm", "rmkx"}) appendCapability(name);
        appendCapability(alternateScreen ? "rmcup" : "clear");
    }
    cursesActive = active ? 1 : 0;
}

void restoreTerminal() {
    if (!cursesActive) return;
    cursesActive = 0;
    defaultCursesSignals();
    endwin();
    if (!alternateScreen) {
        if (const char* clear = capability("clear")) tputs(clear, 1, std::putchar);
        std::fflush(stdout);
    }
}

int endRequested() { return requestedSignal; }

void requestEnd(int signalNumber) {
    // The handlers change the request too: none of them runs meanwhile.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &previous);
    noteFirstRequest(signalNumber);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
}

void noteChildGroup(pid_t group) { childGroup = group; }

void forgetChildGroup() { childGroup = 0; }

}  // namespace kalmor
