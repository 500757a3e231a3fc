// Preloaded into kalmor-calc by the end-to-end tests (LD_PRELOAD): standard
// output takes the first KALMOR_STDOUT_ROOM bytes, then each write fails with
// ENOSPC, as on a full disk; the write that reaches the limit is a short one.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto realWrite = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    static const char* const room = std::getenv("KALMOR_STDOUT_ROOM");
    static size_t taken = 0;
    if (fd != STDOUT_FILENO || room == nullptr) return realWrite(fd, bytes, count);
    const size_t limit = std::strtoul(room, nullptr, 10);
    if (taken >= limit) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written = realWrite(fd, bytes, count < limit - taken ? count : limit - taken);
    if (written > 0) taken += static_cast<size_t>(written);
    return written;
}
