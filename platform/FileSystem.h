#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kalmor {

struct DirectoryEntry {
    std::string name;
    bool isDirectory = false;
};

struct DirectoryListing {
    std::string currentDirectory;
    std::vector<DirectoryEntry> entries;
    std::uint64_t freeBytes = 0;
};

// A file being written. Nothing is visible under the final name until commit():
// a writer destroyed without commit leaves the previous file as it was.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    virtual void write(const std::string& bytes) = 0;
    virtual void commit() = 0;
};

// The largest file read: larger than any design file can be, far smaller than
// the memory.
inline constexpr std::size_t largestReadableFile = std::size_t{1} << 20;

// Files of the current directory. Names and patterns are code page 850 text as
// typed; a name or pattern without an exact match is matched regardless of case,
// and a listing shows every name matching regardless of case.
// Failures are run-time errors (53 not found, 61 disk full, 64 bad name, 70, 75, 76).
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Entries matching a wildcard pattern (* and ?); 53 when none matches.
    virtual DirectoryListing list(const std::string& pattern) = 0;
    // Creates a file or replaces a regular one, keeping its owner and mode; a
    // link to a regular file is written through. A read-only file, a directory,
    // a device, a pipe, a socket, a link to any of them or a broken link is
    // refused (75) and left as it was.
    virtual std::unique_ptr<FileWriter> create(const std::string& name) = 0;
    // Creates a file under a name that no file has, in any case: 58 when one
    // has it, now or when the writer commits. Nothing is ever replaced.
    virtual std::unique_ptr<FileWriter> createNew(const std::string& name) = 0;
    // Fails now as create() (or createNew()) would for this name, and creates
    // nothing: what checks its outputs before computing them.
    enum class Replacing { regularFile, nothing };
    virtual void checkWritable(const std::string& name, Replacing replacing) = 0;
    // The whole content of a file; 53 when it does not exist. Only a regular
    // file is read (75 for a directory, a pipe or a device, whose opening never
    // waits), and none larger than largestReadableFile (7, before reading it).
    virtual std::string read(const std::string& name) = 0;
    // Deletes every file matching a name with wildcards; 53 when none, 75 when refused.
    virtual void deleteMatching(const std::string& pattern) = 0;
    // Whether two names reach one existing file (by other capitals, another
    // path, a link); false when either does not exist.
    virtual bool sameFile(const std::string& first, const std::string& second) = 0;
};

}  // namespace kalmor
