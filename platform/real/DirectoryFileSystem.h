#pragma once
#include <memory>
#include <string>

#include "platform/FileSystem.h"

namespace kalmor {

// The files of one directory of the POSIX file system (the current directory
// for the program, a temporary one for the tests). Names are code page 850 in
// the program and UTF-8 on disk. A save goes to a temporary file renamed over
// the old one, so that a failure leaves the previous file whole; the directory
// is synced after the rename, so that the new name outlasts a power cut. The
// temporary file is known to the signal handlers (PendingFile.h).
//
// Names are given either as the program's code page 850 text, with DOS's rules
// (no wildcard, nothing hidden), or as the bytes the file system holds, any
// name it can hold, for the tools of the command line.
enum class FileNames { dos, asOnDisk };

class DirectoryFileSystem : public FileSystem {
public:
    explicit DirectoryFileSystem(std::string root, FileNames names = FileNames::dos);

    DirectoryListing list(const std::string& pattern) override;
    std::unique_ptr<FileWriter> create(const std::string& name) override;
    std::unique_ptr<FileWriter> createNew(const std::string& name) override;
    std::string read(const std::string& name) override;
    void deleteMatching(const std::string& pattern) override;
    bool sameFile(const std::string& first, const std::string& second) override;
    void checkWritable(const std::string& name, Replacing replacing) override;

    // The path on disk of a name as typed: the exact name, or else the one file
    // whose name differs only by case.
    std::string resolve(const std::string& name) const;

private:
    // The path a written file goes to; fails as create() or createNew() do.
    std::string checkedTarget(const std::string& name, Replacing replacing) const;

    std::string root_;
    FileNames names_;
};

// The run-time error number of an errno value.
int16_t runtimeErrorOfErrno(int error);

}  // namespace kalmor
