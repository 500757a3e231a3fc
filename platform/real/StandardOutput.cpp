#include "platform/real/StandardOutput.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/RuntimeError.h"
#include "platform/real/DirectoryFileSystem.h"

namespace kalmor {

namespace {

// Where the output begins when standard output is a regular file: a failed
// write is cut off there, so that the file holds the whole output or none of it.
off_t startOfOutput() {
    struct stat info {};
    if (fstat(STDOUT_FILENO, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    if (flags >= 0 && (flags & O_APPEND)) return info.st_size;
    return lseek(STDOUT_FILENO, 0, SEEK_CUR);
}

[[noreturn]] void failAfterCuttingOff(off_t start, int16_t code) {
    if (start >= 0 && ftruncate(STDOUT_FILENO, start) == 0) lseek(STDOUT_FILENO, start, SEEK_SET);
    throw RuntimeError(code, standardOutputName);
}

}  // namespace

void writeStandardOutput(std::string_view bytes) {
    const off_t start = startOfOutput();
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
        failAfterCuttingOff(start, n < 0 ? runtimeErrorOfErrno(errno) : runtime_error_code::deviceIoError);
    }
}

}  // namespace kalmor
