#pragma once
#include <string>

#include "core/design/RodDesign.h"
#include "platform/FileSystem.h"

namespace kalmor::bench {

// The bytes of a file named on the command line.
std::string readInputFile(FileSystem& files, const std::string& path);
// The design a .klr file holds, read as the program opens one.
RodDesign designFromText(const std::string& bytes);
RodDesign readDesignFile(FileSystem& files, const std::string& path);
// Each fails, whatever the cause, with FileReadError.

// A whole file written at once: the previous one stays until the new one is complete.
void saveFile(FileSystem& files, const std::string& name, const std::string& bytes);
// The same under a name no file has: nothing is ever replaced (58 when one has it).
void saveNewFile(FileSystem& files, const std::string& name, const std::string& bytes);

}  // namespace kalmor::bench
