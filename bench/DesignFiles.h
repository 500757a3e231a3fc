#pragma once
#include <string>
#include <vector>

#include "core/design/RodDesign.h"
#include "core/errors/ProgramError.h"
#include "platform/RuntimeError.h"
#include "platform/FileSystem.h"

namespace kalmor::bench {

// Names are given as the file system holds them (a DirectoryFileSystem with
// FileNames::asOnDisk), and every failure names the file as it was given.

// The bytes of a file named on the command line.
std::string readInputFile(FileSystem& files, const std::string& path);
// The design a .klr file holds, read as the program opens one.
RodDesign designFromText(const std::string& bytes);
RodDesign readDesignFile(FileSystem& files, const std::string& path);
// Each fails, whatever the cause, with FileReadError.

// Runs a step on the design of a file: a program or run-time error that names
// no file is given the file's name, so that a command on several designs says
// which one failed.
template <class Step>
auto onDesignFile(const std::string& path, Step&& step) -> decltype(step()) {
    try {
        return step();
    } catch (const ProgramError& error) {
        if (!error.detail().empty()) throw;
        throw ProgramError(error.code(), path);
    } catch (const RuntimeError& error) {
        if (!error.detail().empty()) throw;
        throw RuntimeError(error.code(), path);
    }
}

// A whole file written at once: the previous one stays until the new one is
// complete. A new design may be asked to take a name no file has.
void saveFile(FileSystem& files, const std::string& name, const std::string& bytes,
              FileSystem::Replacing replacing = FileSystem::Replacing::regularFile);
// A file to write: its name, its bytes, and what it may replace.
struct FileToSave {
    std::string name;
    std::string bytes;
    FileSystem::Replacing replacing = FileSystem::Replacing::regularFile;
};
// Several files, each begun before any is finished, so that a name that
// cannot be written leaves none of them.
void saveFilesTogether(FileSystem& files, const std::vector<FileToSave>& named);
// The same under a name no file has: nothing is ever replaced (58 when one has it).
void saveNewFile(FileSystem& files, const std::string& name, const std::string& bytes);

}  // namespace kalmor::bench
