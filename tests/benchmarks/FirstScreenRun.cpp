#include "FirstScreenRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace kalmor::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The queries the program may send, and a UTF-8 terminal's answers: the
// cursor one column past an "é" written at the first, a VT220 without sixel.
struct Answer {
    std::string_view query, reply;
};
constexpr Answer answers[] = {{"\033[6n", "\033[1;2R"}, {"\033[c", "\033[?62;22c"}};

// The environment, with the terminal's type and a UTF-8 locale for all.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text(*variable);
        if (!text.starts_with("TERM=") && !text.starts_with("LC_ALL=")) variables.emplace_back(text);
    }
    variables.emplace_back("TERM=xterm-256color");
    variables.emplace_back("LC_ALL=C.UTF-8");
    return variables;
}

class PseudoTerminal {
public:
    PseudoTerminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
            throw std::runtime_error("no pseudo-terminal");
        const winsize size{25, 80, 0, 0};
        ioctl(master_, TIOCSWINSZ, &size);
        name_ = ptsname(master_);
    }
    ~PseudoTerminal() { close(master_); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    int master() const { return master_; }
    const std::string& name() const { return name_; }

private:
    int master_ = -1;
    std::string name_;
};

// The program in a session of its own, the terminal its controlling one.
pid_t start(const std::vector<std::string>& command, const PseudoTerminal& terminal) {
    std::vector<std::string> environment = childEnvironment();
    std::vector<char*> argv, envp;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, terminal.name().c_str(), O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&actions, 0, 1);
    posix_spawn_file_actions_adddup2(&actions, 0, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) throw std::runtime_error(command[0] + ": " + std::strerror(failed));
    return child;
}

double milliseconds(const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; }

}  // namespace

FirstScreenCost timeFirstScreen(const std::vector<std::string>& command, const std::string& prompt,
                                const std::string& lastCell) {
    const PseudoTerminal terminal;
    const auto started = Clock::now();
    const pid_t child = start(command, terminal);
    const auto deadline = started + std::chrono::seconds(10);
    std::string output;
    std::size_t answered = 0;
    bool shown = false;
    while (!shown && Clock::now() < deadline) {
        pollfd input{terminal.master(), POLLIN, 0};
        if (poll(&input, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t count = read(terminal.master(), buffer, sizeof buffer);
        if (count <= 0) break;
        output.append(buffer, static_cast<std::size_t>(count));
        // Each query answered once, as a terminal does when it reads it.
        for (;;) {
            std::size_t first = std::string::npos;
            const Answer* next = nullptr;
            for (const Answer& answer : answers) {
                const std::size_t at = output.find(answer.query, answered);
                if (at < first) first = at, next = &answer;
            }
            if (next == nullptr) break;
            if (write(terminal.master(), next->reply.data(), next->reply.size()) < 0) break;
            answered = first + next->query.size();
        }
        const std::size_t at = output.find(prompt);
        shown = at != std::string::npos && output.find(lastCell, at + prompt.size()) != std::string::npos;
    }
    const auto ended = Clock::now();
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!shown) throw std::runtime_error(command[0] + " showed no first screen within 10 s");
    FirstScreenCost cost;
    cost.wallMs = std::chrono::duration<double, std::milli>(ended - started).count();
    cost.cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    cost.minorFaults = usage.ru_minflt;
    return cost;
}

}  // namespace kalmor::bench
