// Preloaded into the program by the end-to-end tests (LD_PRELOAD): the sync of
// a regular file, the last step of a save before its rename, first leaves the
// file named by KALMOR_SLOW_SYNC_MARK, then waits three seconds, so that a test
// can send a signal while a save is in progress.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const auto realFsync = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        if (const char* mark = std::getenv("KALMOR_SLOW_SYNC_MARK")) {
            const int made = open(mark, O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
            if (made >= 0) close(made);
        }
        timespec left{3, 0};
        while (nanosleep(&left, &left) != 0 && errno == EINTR) {
        }
    }
    return realFsync(fd);
}
