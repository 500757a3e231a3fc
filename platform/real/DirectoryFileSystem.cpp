#include "platform/real/DirectoryFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <vector>

#include "platform/Cp850.h"
#include "platform/DosNameMatch.h"
#include "platform/RuntimeError.h"
#include "platform/real/PendingFile.h"

namespace kalmor {

int16_t runtimeErrorOfErrno(int error) {
    using namespace runtime_error_code;
    switch (error) {
        case ENOENT: return fileNotFound;
        case ENOTDIR: return pathNotFound;
        case EACCES:
        case EPERM:
        case EROFS: return permissionDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return diskFull;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ: return badFileName;
        case EISDIR:
        case EBUSY:
        case ETXTBSY: return pathFileAccessError;
        case EMFILE:
        case ENFILE: return tooManyFiles;
        case ENOMEM: return outOfMemory;
        default: return deviceIoError;
    }
}

namespace {

[[noreturn]] void failWithErrno(const std::string& what) {
    const int error = errno;
    throw RuntimeError(runtimeErrorOfErrno(error), what);
}

struct SplitPath {
    std::string directory;  // on disk, UTF-8, never empty
    std::string base;       // UTF-8
};

struct Found {
    std::string name;
    bool isDirectory;
};

bool hasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// A name looked up regardless of case when it has no exact match: one without
// wildcards that code page 850 writes (others, such as "€.klr", would turn
// into question marks, which match any letter).
bool foldable(const std::string& utf8Name) {
    return !hasWildcard(utf8Name) && utf8FromCp850(cp850(utf8Name)) == utf8Name;
}

enum class CaseRule { exactFirst, ignoreCase };

// Entries of a directory matching a pattern: the exact matches, or when there
// are none (or when asked), the matches regardless of case. Names starting
// with a point are never matched by wildcards, as DOS never showed them.
std::vector<Found> matching(const std::string& directory, const std::string& utf8Pattern,
                            CaseRule rule = CaseRule::exactFirst) {
    const std::string pattern = cp850(utf8Pattern);
    DIR* dir = opendir(directory.c_str());
    if (!dir) {
        if (errno == ENOENT || errno == ENOTDIR) throw RuntimeError(runtime_error_code::fileNotFound, directory);
        failWithErrno(directory);
    }
    std::vector<Found> exact, folded;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string shown = cp850(name);
        const bool exactMatch = matchesDosPattern(pattern, shown, false);
        const bool foldedMatch = exactMatch || matchesDosPattern(pattern, shown, true);
        if (!exactMatch && !foldedMatch) continue;
        struct stat info {};
        const bool isDirectory = stat((directory + "/" + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        (exactMatch ? exact : folded).push_back({name, isDirectory});
        if (exactMatch && rule == CaseRule::ignoreCase) folded.push_back({name, isDirectory});
    }
    closedir(dir);
    std::vector<Found> result = exact.empty() || rule == CaseRule::ignoreCase ? folded : exact;
    std::sort(result.begin(), result.end(), [](const Found& a, const Found& b) { return a.name < b.name; });
    return result;
}

// The directory of a typed name on disk: each component as typed when it
// exists, or else the one directory whose name differs from it only by case,
// as DOS found CANNES for cannes.
std::string resolvedDirectory(const std::string& root, const std::string& typed) {
    std::string directory = typed.front() == '/' ? "" : root;
    std::size_t at = 0;
    while (at < typed.size()) {
        std::size_t slash = typed.find('/', at);
        if (slash == std::string::npos) slash = typed.size();
        const std::string part = typed.substr(at, slash - at);
        at = slash + 1;
        if (part.empty()) continue;
        std::string next = directory + "/" + part;
        struct stat info {};
        if (stat(next.c_str(), &info) != 0 && foldable(part)) {
            std::vector<Found> found;
            try {
                found = matching(directory.empty() ? "/" : directory, part);
            } catch (const RuntimeError&) {
            }
            std::erase_if(found, [](const Found& f) { return !f.isDirectory; });
            if (found.size() == 1) next = directory + "/" + found.front().name;
        }
        directory = std::move(next);
    }
    return directory.empty() ? "/" : directory;
}

SplitPath split(const std::string& root, const std::string& typed, FileNames names) {
    const std::string name = names == FileNames::dos ? utf8FromCp850(typed) : typed;
    const auto slash = name.rfind('/');
    if (slash == std::string::npos) return {root, name};
    return {resolvedDirectory(root, name.substr(0, slash + 1)), name.substr(slash + 1)};
}

using Replacing = FileSystem::Replacing;

// Makes the new name of a rename last: the directory's entry is synced as well.
// A file system that cannot sync a directory (EINVAL) keeps what it keeps.
void syncDirectory(const std::string& directory, const std::string& name) {
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) failWithErrno(name);
    const int synced = fsync(fd);
    const int error = errno;
    close(fd);
    if (synced != 0 && error != EINVAL) {
        errno = error;
        failWithErrno(name);
    }
}

// Moves the written file to its name without ever replacing a file there (58):
// renameat2's RENAME_NOREPLACE, or where the file system lacks it, a link made
// under the new name and the temporary name then removed.
void renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    if (errno != EINVAL && errno != ENOSYS) {
        if (errno == EEXIST) throw RuntimeError(runtime_error_code::fileAlreadyExists, to);
        failWithErrno(to);
    }
    if (link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) throw RuntimeError(runtime_error_code::fileAlreadyExists, to);
        failWithErrno(to);
    }
    unlink(from.c_str());
}

// Gives the new file the owner, group and mode of the one it replaces, or the
// mode of a new file. The owner is given back only where the system lets it
// (to root, or a group of the user's); the mode is set last, as a change of
// owner clears the set-user-ID bit.
void takeOwnerAndMode(int fd, const std::string& path) {
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0) {
        if (fchown(fd, existing.st_uid, existing.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), existing.st_gid) != 0) {
            // The new file stays the user's: as any editor's, for a file of another user's it may write.
        }
        fchmod(fd, existing.st_mode & 07777);
        return;
    }
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
}

class AtomicFileWriter : public FileWriter {
public:
    AtomicFileWriter(std::string finalPath, std::string directory, Replacing replacing)
        : finalPath_(std::move(finalPath)), directory_(std::move(directory)), replacing_(replacing) {
        tempPath_ = directory_ + "/.kalmor-XXXXXX";
        fd_ = createPendingFile(tempPath_);
        if (fd_ < 0) failWithErrno(finalPath_);
        takeOwnerAndMode(fd_, finalPath_);
    }

    ~AtomicFileWriter() override {
        if (fd_ >= 0) close(fd_);
        if (!committed_) {
            unlink(tempPath_.c_str());
            forgetPendingFile();
        }
    }

    void write(const std::string& bytes) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                failWithErrno(finalPath_);
            }
            done += static_cast<std::size_t>(n);
        }
    }

    void commit() override {
        if (fsync(fd_) != 0) failWithErrno(finalPath_);
        const int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0) failWithErrno(finalPath_);
        if (replacing_ == Replacing::nothing)
            renameWithoutReplacing(tempPath_, finalPath_);
        else if (rename(tempPath_.c_str(), finalPath_.c_str()) != 0)
            failWithErrno(finalPath_);
        committed_ = true;
        forgetPendingFile();
        syncDirectory(directory_, finalPath_);
    }

private:
    std::string finalPath_;
    std::string directory_;
    Replacing replacing_;
    std::string tempPath_;
    int fd_ = -1;
    bool committed_ = false;
};

// A file without write permission is read-only, as DOS's attribute was: it is
// neither replaced nor deleted.
bool isReadOnly(const struct stat& info) { return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

}  // namespace

DirectoryFileSystem::DirectoryFileSystem(std::string root, FileNames names) : root_(std::move(root)), names_(names) {}

std::string DirectoryFileSystem::resolve(const std::string& name) const {
    const SplitPath path = split(root_, name, names_);
    if (path.base.empty()) throw RuntimeError(runtime_error_code::badFileName, name);
    const std::string exact = path.directory + "/" + path.base;
    if (access(exact.c_str(), F_OK) == 0 || !foldable(path.base)) return exact;
    std::vector<Found> found;
    try {
        found = matching(path.directory, path.base);
    } catch (const RuntimeError&) {
        return exact;
    }
    return found.size() == 1 ? path.directory + "/" + found.front().name : exact;
}

DirectoryListing DirectoryFileSystem::list(const std::string& pattern) {
    const SplitPath path = split(root_, pattern, names_);
    DirectoryListing listing;
    char cwd[PATH_MAX];
    const std::string shown = realpath(path.directory.c_str(), cwd) ? cwd : path.directory;
    listing.currentDirectory = cp850(shown);
    // Files written under DOS have upper-case names: the listing shows them beside the others.
    for (const Found& found : matching(path.directory, path.base, CaseRule::ignoreCase))
        listing.entries.push_back({cp850(found.name), found.isDirectory});
    if (listing.entries.empty()) throw RuntimeError(runtime_error_code::fileNotFound, pattern);
    struct statvfs space {};
    if (statvfs(path.directory.c_str(), &space) == 0)
        listing.freeBytes = static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize;
    return listing;
}

namespace {

// The directory of a name to write, which must exist; the name must not end
// with a slash. A DOS name has no wildcard and something before its point (the
// extension alone would be a hidden file that no listing shows).
SplitPath checkedNameToWrite(const std::string& root, const std::string& name, FileNames names) {
    if (names == FileNames::dos && hasWildcard(name)) throw RuntimeError(runtime_error_code::badFileName, name);
    SplitPath path = split(root, name, names);
    if (path.base.empty() || (names == FileNames::dos && path.base.front() == '.'))
        throw RuntimeError(runtime_error_code::badFileName, name);
    struct stat directory {};
    if (stat(path.directory.c_str(), &directory) != 0 || !S_ISDIR(directory.st_mode))
        throw RuntimeError(runtime_error_code::pathNotFound, name);
    return path;
}

std::string directoryOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// A descriptor closed however reading ends.
struct OpenFile {
    int fd;
    ~OpenFile() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

// Where a file written under a name goes. Only a regular file is replaced, so
// that a device, a pipe or a directory under the name is never turned into a
// file; a link is written through, so that it keeps pointing at the design,
// but a broken one is refused, as it is not known what it was meant to reach.
// A new file never takes a name in use, in any case, even a broken link's.
std::string DirectoryFileSystem::checkedTarget(const std::string& name, Replacing replacing) const {
    checkedNameToWrite(root_, name, names_);
    std::string target = resolve(name);
    struct stat info {};
    if (lstat(target.c_str(), &info) != 0) {
        if (errno != ENOENT) failWithErrno(name);
        return target;
    }
    if (replacing == Replacing::nothing) throw RuntimeError(runtime_error_code::fileAlreadyExists, name);
    if (S_ISLNK(info.st_mode)) {
        char real[PATH_MAX];
        if (!realpath(target.c_str(), real) || stat(real, &info) != 0)
            throw RuntimeError(runtime_error_code::pathFileAccessError, name);
        target = real;
    }
    if (!S_ISREG(info.st_mode) || isReadOnly(info)) throw RuntimeError(runtime_error_code::pathFileAccessError, name);
    return target;
}

void DirectoryFileSystem::checkWritable(const std::string& name, Replacing replacing) { checkedTarget(name, replacing); }

std::unique_ptr<FileWriter> DirectoryFileSystem::create(const std::string& name) {
    const std::string target = checkedTarget(name, Replacing::regularFile);
    return std::make_unique<AtomicFileWriter>(target, directoryOf(target), Replacing::regularFile);
}

std::unique_ptr<FileWriter> DirectoryFileSystem::createNew(const std::string& name) {
    const std::string target = checkedTarget(name, Replacing::nothing);
    return std::make_unique<AtomicFileWriter>(target, directoryOf(target), Replacing::nothing);
}

std::string DirectoryFileSystem::read(const std::string& name) {
    const std::string path = resolve(name);
    // Opening never waits (a pipe without a writer); only a regular file is read,
    // and none larger than a design can be, so that a device or a huge file
    // neither blocks the program nor fills its memory.
    const OpenFile file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) failWithErrno(name);
    struct stat info {};
    if (fstat(file.fd, &info) != 0) failWithErrno(name);
    if (!S_ISREG(info.st_mode)) throw RuntimeError(runtime_error_code::pathFileAccessError, name);
    if (info.st_size > static_cast<off_t>(largestReadableFile))
        throw RuntimeError(runtime_error_code::outOfMemory, name);
    std::string content;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            failWithErrno(name);
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
        // A file that grows while it is read is refused like a larger one.
        if (content.size() > largestReadableFile) throw RuntimeError(runtime_error_code::outOfMemory, name);
    }
    return content;
}

void DirectoryFileSystem::deleteMatching(const std::string& pattern) {
    const SplitPath path = split(root_, pattern, names_);
    std::vector<std::string> files;
    if (hasWildcard(path.base)) {
        // A wildcard deletes what the listing showed, names of any case, as DOS did.
        std::vector<Found> found;
        try {
            found = matching(path.directory, path.base, CaseRule::ignoreCase);
        } catch (const RuntimeError&) {
            throw RuntimeError(runtime_error_code::fileNotFound, pattern);
        }
        for (const Found& f : found)
            if (!f.isDirectory) files.push_back(path.directory + "/" + f.name);
    } else if (!path.base.empty()) {
        // One name deletes the one file that opening it would read.
        const std::string file = resolve(pattern);
        struct stat info {};
        if (lstat(file.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) files.push_back(file);
    }
    if (files.empty()) throw RuntimeError(runtime_error_code::fileNotFound, pattern);
    // A read-only file among them refuses the whole deletion before any is deleted.
    for (const std::string& file : files) {
        struct stat info {};
        if (stat(file.c_str(), &info) == 0 && isReadOnly(info))
            throw RuntimeError(runtime_error_code::pathFileAccessError, file);
    }
    for (const std::string& file : files) {
        if (unlink(file.c_str()) != 0) {
            const int error = errno;
            throw RuntimeError(error == ENOENT ? runtime_error_code::fileNotFound
                                               : runtime_error_code::pathFileAccessError,
                               file);
        }
    }
}

bool DirectoryFileSystem::sameFile(const std::string& first, const std::string& second) {
    struct stat one {}, other {};
    try {
        if (stat(resolve(first).c_str(), &one) != 0 || stat(resolve(second).c_str(), &other) != 0) return false;
    } catch (const RuntimeError&) {
        return false;
    }
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace kalmor
