#include "platform/real/CupsPrinter.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/Console.h"
#include "platform/PrinterText.h"
#include "platform/RuntimeError.h"
#include "platform/real/TerminalRestore.h"

extern char** environ;

namespace kalmor {
namespace {

using Clock = std::chrono::steady_clock;

// A pipe whose ends are closed however printing ends.
struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw RuntimeError(runtime_error_code::deviceFault, "pipe");
        read = ends[0];
        write = ends[1];
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    void closeRead() {
        if (read >= 0) close(read);
        read = -1;
    }
    void closeWrite() {
        if (write >= 0) close(write);
        write = -1;
    }
};

// lp's environment with its messages in English, so that they can be recognised.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text(*variable);
        if (text.starts_with("LC_ALL=") || text.starts_with("LC_MESSAGES=") || text.starts_with("LANGUAGE=")) continue;
        variables.emplace_back(text);
    }
    variables.emplace_back("LC_ALL=C");
    return variables;
}

bool mentionsNoPrintService(const std::string& message) {
    const char* signs[] = {"no default destination", "scheduler not responding", "unable to connect",
                           "does not exist", "no such file or directory", "connection refused"};
    std::string lower = message;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* sign : signs)
        if (lower.find(sign) != std::string::npos) return true;
    return false;
}

// A request to end while lp is awaited: lp and what it started end at once,
// and the program ends as from a key poll.
void endIfRequested(pid_t child) {
    const int signalNumber = endRequested();
    if (signalNumber == 0) return;
    kill(-child, SIGKILL);
    waitpid(child, nullptr, 0);
    forgetChildGroup();
    throw ProgramMustEnd{signalNumber};
}

int millisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Writes the text to lp's input and collects what lp says on its error output,
// until lp has closed both or the deadline has passed (false).
bool exchangeWithLp(pid_t child, Pipe& input, Pipe& errors, const std::string& text, std::string& message,
                    Clock::time_point deadline) {
    std::size_t sent = 0;
    if (text.empty()) input.closeWrite();
    while (errors.read >= 0) {
        endIfRequested(child);
        pollfd fds[2] = {{errors.read, POLLIN, 0}, {input.write, POLLOUT, 0}};
        const int count = input.write >= 0 ? 2 : 1;
        const int ready = poll(fds, count, millisecondsLeft(deadline));
        if (ready == 0) return false;
        if (ready < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (count == 2 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t written = ::write(input.write, text.data() + sent, text.size() - sent);
            if (written > 0) sent += static_cast<std::size_t>(written);
            if (written < 0 || sent == text.size()) input.closeWrite();
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[512];
            const ssize_t got = ::read(errors.read, buffer, sizeof buffer);
            if (got > 0) message.append(buffer, static_cast<std::size_t>(got));
            else errors.closeRead();
        }
    }
    return true;
}

// lp's exit status, or nothing when it is still running at the deadline.
std::optional<int> waitForLp(pid_t child, Clock::time_point deadline) {
    for (;;) {
        endIfRequested(child);
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        if (done < 0 && errno != EINTR) return 128;
        if (millisecondsLeft(deadline) == 0) return std::nullopt;
        usleep(10000);
    }
}

}  // namespace

CupsPrinter::CupsPrinter(std::chrono::milliseconds timeout) : timeout_(timeout) {
    // A print service that quits while the sheet is being sent must not end the program.
    std::signal(SIGPIPE, SIG_IGN);
}

void CupsPrinter::print(const std::string& bytes) {
    const std::string text = printerTextOfSheet(bytes);
    Pipe input;
    Pipe errors;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.read, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors.write, STDERR_FILENO);

    std::vector<std::string> environment = childEnvironment();
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    char lp[] = "lp";
    char silent[] = "-s";
    char* argv[] = {lp, silent, nullptr};

    // lp leads a process group of its own, so that a time-out ends whatever it
    // started too; it gets the default action of the signals the program ignores.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t ignoredHere;
    sigemptyset(&ignoredHere);
    sigaddset(&ignoredHere, SIGPIPE);
    sigaddset(&ignoredHere, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &ignoredHere);

    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "lp", &actions, &attributes, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) throw RuntimeError(runtime_error_code::deviceUnavailable, "lp: " + std::string(std::strerror(spawned)));
    noteChildGroup(child);
    input.closeRead();
    errors.closeWrite();

    const auto deadline = Clock::now() + timeout_;
    std::string message;
    const bool answered = exchangeWithLp(child, input, errors, text, message, deadline);
    input.closeWrite();
    const std::optional<int> status = answered ? waitForLp(child, deadline) : std::nullopt;
    if (!status) {
        kill(-child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    forgetChildGroup();
    if (!status) throw RuntimeError(runtime_error_code::deviceTimeout, "lp does not answer");
    if (*status == 0) return;
    // posix_spawnp reports a missing lp as exit status 127 of the child on some systems.
    if (*status == 127 || mentionsNoPrintService(message))
        throw RuntimeError(runtime_error_code::deviceUnavailable, message);
    throw RuntimeError(runtime_error_code::deviceFault, message);
}

}  // namespace kalmor
