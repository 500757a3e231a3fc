#include "platform/real/StandardOutput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/RuntimeError.h"
#include "platform/real/DirectoryFileSystem.h"

namespace kalmor {

void writeStandardOutput(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Standard output left non-blocking by whoever opened it: wait for room.
            pollfd room{STDOUT_FILENO, POLLOUT, 0};
            poll(&room, 1, -1);
            continue;
        }
        if (n < 0 && errno == EPIPE && done > 0) return;
        throw RuntimeError(n < 0 ? runtimeErrorOfErrno(errno) : runtime_error_code::deviceIoError, standardOutputName);
    }
}

}  // namespace kalmor
