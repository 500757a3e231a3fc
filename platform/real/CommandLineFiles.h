#pragma once
#include <optional>
#include <string>

#include "platform/real/DirectoryFileSystem.h"

namespace kalmor {

// The files a command line names: those of a directory, by the names the file
// system holds, and "-", standard input, read whole the first time it is asked
// for (at most largestReadableFile, as any file). "-" is no name to write.
class CommandLineFiles : public FileSystem {
public:
    explicit CommandLineFiles(std::string root);

    DirectoryListing list(const std::string& pattern) override { return directory_.list(pattern); }
    std::unique_ptr<FileWriter> create(const std::string& name) override;
    std::unique_ptr<FileWriter> createNew(const std::string& name) override;
    std::string read(const std::string& name) override;
    void deleteMatching(const std::string& pattern) override { directory_.deleteMatching(pattern); }
    bool sameFile(const std::string& first, const std::string& second) override;
    void checkWritable(const std::string& name, Replacing replacing) override;

private:
    DirectoryFileSystem directory_;
    std::optional<std::string> standardInput_;
};

// The name of standard input and output on a command line.
inline constexpr const char* standardStreamName = "-";

}  // namespace kalmor
