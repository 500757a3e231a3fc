#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "platform/real/DirectoryFileSystem.h"

namespace kalmor::atelier {

// A design file as it is on disk, with its version: the SHA-256 of its bytes
// in hexadecimal, which a save names to say which file it replaces.
struct DesignFile {
    std::string name;  // UTF-8, as on disk
    std::string bytes;
    std::string version;
};

// The name of a listed design file, or why it cannot be opened.
struct ListedFile {
    std::string name;     // UTF-8
    std::string problem;  // French, empty when it was read
    std::string bytes;    // when it was read
};

// The SHA-256 of some bytes in hexadecimal.
std::string versionOf(const std::string& bytes);

// The .klr files directly in one folder, read and written only by names that
// DesignNames.h allows, and only when they are regular files of the folder (a
// link may name one; a link out of the folder, a device or a pipe is refused).
// Saves are whole-file atomic writes, one at a time. Failures are Refusals.
class DesignFolder {
public:
    explicit DesignFolder(const std::string& directory);

    const std::string& directory() const { return directory_; }

    // Every .klr file of the folder (any case), by name.
    std::vector<ListedFile> list();
    // A design file by its name, in any case as the program finds them (404 when there is none).
    DesignFile open(const std::string& utf8Name);
    // Replaces a design file with new bytes, only when it still holds the
    // version given (409 otherwise: it changed on disk since it was opened).
    // Returns the new version.
    std::string save(const std::string& utf8Name, const std::string& bytes, const std::string& version);
    // Writes a new design file under a name no file of the folder has, in any
    // case (409 otherwise). Returns its name as written and its version.
    DesignFile saveAs(const std::string& utf8Typed, const std::string& bytes);

private:
    std::string pathOf(const std::string& utf8Name) const;
    std::string readChecked(const std::string& utf8Name);

    std::string directory_;  // its real path
    DirectoryFileSystem files_;
    std::mutex saving_;
};

}  // namespace kalmor::atelier
