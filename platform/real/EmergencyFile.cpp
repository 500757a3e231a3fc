#include "platform/real/EmergencyFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <memory>

namespace kalmor {
namespace {

// The handlers read the file kept ready through this pointer only; it changes
// while they are held back.
std::unique_ptr<EmergencyFile> kept;
EmergencyFile* volatile ready = nullptr;

// What the handler did, for the line it prints afterwards.
char writtenName[256];
volatile std::sig_atomic_t outcome = 0;  // 0 nothing to say, 1 written, 2 not written

class SignalsHeldBack {
public:
    SignalsHeldBack() {
        sigset_t all;
        sigfillset(&all);
        sigprocmask(SIG_BLOCK, &all, &previous_);
    }
    ~SignalsHeldBack() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

private:
    sigset_t previous_;
};

void setReady(std::unique_ptr<EmergencyFile> file) {
    std::unique_ptr<EmergencyFile> previous;
    {
        const SignalsHeldBack heldBack;
        previous = std::move(kept);
        kept = std::move(file);
        ready = kept.get();
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }
}

// Async-signal-safe helpers: no allocation, no locale, no stdio.

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameNameInAnyCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (lowerAscii(*a) != lowerAscii(*b)) return false;
    return *a == *b;
}

// stem, the number unless 0, the extension; false when it does not fit.
bool composeName(const EmergencyFile& file, int number, char* name, std::size_t size) {
    char digits[12];
    std::size_t digitCount = 0;
    for (int n = number; n > 0; n /= 10) digits[digitCount++] = static_cast<char>('0' + n % 10);
    const std::size_t length = file.stem.size() + digitCount + file.extension.size();
    if (length + 1 > size) return false;
    std::memcpy(name, file.stem.data(), file.stem.size());
    for (std::size_t i = 0; i < digitCount; ++i) name[file.stem.size() + i] = digits[digitCount - 1 - i];
    std::memcpy(name + file.stem.size() + digitCount, file.extension.data(), file.extension.size());
    name[length] = '\0';
    return true;
}

// Whether the current directory holds the name in any case (a link, even a
// broken one, counts). Read with the system call itself, as opendir allocates.
bool nameTaken(const char* name) {
    const int directory = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return true;
    alignas(8) char buffer[4096];
    bool taken = false;
    for (;;) {
        const long count = syscall(SYS_getdents64, directory, buffer, sizeof buffer);
        if (count <= 0) break;
        for (long at = 0; at < count && !taken;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            taken = sameNameInAnyCase(entry->d_name, name);
            at += entry->d_reclen;
        }
        if (taken) break;
    }
    close(directory);
    return taken;
}

bool writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void writeLine(const std::string& a, const char* b = "", const std::string& c = {}) {
    writeAll(STDOUT_FILENO, a.data(), a.size());
    writeAll(STDOUT_FILENO, b, std::strlen(b));
    writeAll(STDOUT_FILENO, c.data(), c.size());
    writeAll(STDOUT_FILENO, "\n", 1);
}

// The text, whole and synced, under a temporary name of its own.
bool writeTemporary(const EmergencyFile& file, const char* temporary) {
    const int fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = writeAll(fd, file.text.data(), file.text.size()) && fsync(fd) == 0;
    close(fd);
    return written;
}

bool writeUnderFirstFreeName(const EmergencyFile& file) {
    char temporary[32] = ".kalmor-emergency-";
    std::size_t length = std::strlen(temporary);
    for (long pid = getpid(); pid > 0 && length < sizeof temporary - 1; pid /= 10)
        temporary[length++] = static_cast<char>('0' + pid % 10);
    temporary[length] = '\0';
    if (!writeTemporary(file, temporary)) {
        unlink(temporary);
        return false;
    }
    bool linked = false;
    for (int number = 0; number <= file.lastNumber && !linked; ++number) {
        if (!composeName(file, number, writtenName, sizeof writtenName) || nameTaken(writtenName)) continue;
        // A link is never made over a file: a name taken meanwhile is passed by.
        linked = link(temporary, writtenName) == 0;
        if (!linked && errno != EEXIST) break;
    }
    unlink(temporary);
    return linked;
}

}  // namespace

void keepEmergencyFile(const EmergencyFile& file) { setReady(std::make_unique<EmergencyFile>(file)); }

void dropEmergencyFile() { setReady(nullptr); }

void writeEmergencyFileNow() {
    const EmergencyFile* file = ready;
    if (file == nullptr) return;
    ready = nullptr;
    outcome = writeUnderFirstFreeName(*file) ? 1 : 2;
    if (outcome == 2) writtenName[0] = '\0';
}

void tellEmergencyFileNow() {
    const EmergencyFile* file = kept.get();
    if (outcome == 0 || file == nullptr) return;
    if (outcome == 1)
        writeLine(file->savedBefore, writtenName, file->savedAfter);
    else
        writeLine(file->notSaved);
    outcome = 0;
}

}  // namespace kalmor
