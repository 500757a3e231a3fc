#include "platform/real/TerminalEncodingProbe.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/TerminalAnswers.h"
#include "platform/real/TerminalWrite.h"

namespace kalmor {
namespace {

using Clock = std::chrono::steady_clock;

// "é" at the first column, then the cursor position query.
constexpr std::string_view probe = "\r\xC3\xA9\033[6n";
constexpr std::string_view erase = "\r   \r";

// The terminal without echo and line editing while the answer comes.
class QuietTerminal {
public:
    QuietTerminal() {
        known_ = tcgetattr(STDIN_FILENO, &previous_) == 0;
        if (!known_) return;
        termios quiet = previous_;
        quiet.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
        quiet.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL));
        quiet.c_cc[VMIN] = 0;
        quiet.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    ~QuietTerminal() {
        if (known_) tcsetattr(STDIN_FILENO, TCSANOW, &previous_);
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    termios previous_{};
    bool known_ = false;
};

}  // namespace

EncodingProbe probeTerminalEncoding(std::chrono::milliseconds timeout) {
    EncodingProbe result;
    const QuietTerminal quiet;
    TerminalAnswerScanner scanner;
    writeToTerminal(probe);
    const auto deadline = Clock::now() + timeout;
    while (!scanner.answers().cursor) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&input, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (count <= 0) break;
        result.typed += scanner.scan(std::string_view(buffer, static_cast<std::size_t>(count)));
    }
    result.typed += scanner.release();
    writeToTerminal(erase);
    if (const auto& cursor = scanner.answers().cursor) {
        if (cursor->column == 2) result.showsUtf8 = true;
        if (cursor->column == 3) result.showsUtf8 = false;
    }
    return result;
}

}  // namespace kalmor
