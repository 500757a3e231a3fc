#include "platform/real/CommandLineFiles.h"

#include <unistd.h>

#include <cerrno>

#include "platform/RuntimeError.h"

namespace kalmor {
namespace {

std::string readStandardInput() {
    std::string content;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw RuntimeError(runtimeErrorOfErrno(errno), standardStreamName);
        }
        if (n == 0) return content;
        content.append(buffer, static_cast<std::size_t>(n));
        if (content.size() > largestReadableFile) throw RuntimeError(runtime_error_code::outOfMemory, standardStreamName);
    }
}

void refuseStandardOutput(const std::string& name) {
    if (name == standardStreamName) throw RuntimeError(runtime_error_code::badFileName, name);
}

}  // namespace

CommandLineFiles::CommandLineFiles(std::string root) : directory_(std::move(root), FileNames::asOnDisk) {}

std::unique_ptr<FileWriter> CommandLineFiles::create(const std::string& name) {
    refuseStandardOutput(name);
    return directory_.create(name);
}

std::unique_ptr<FileWriter> CommandLineFiles::createNew(const std::string& name) {
    refuseStandardOutput(name);
    return directory_.createNew(name);
}

void CommandLineFiles::checkWritable(const std::string& name, Replacing replacing) {
    refuseStandardOutput(name);
    directory_.checkWritable(name, replacing);
}

std::string CommandLineFiles::read(const std::string& name) {
    if (name != standardStreamName) return directory_.read(name);
    if (!standardInput_) standardInput_ = readStandardInput();
    return *standardInput_;
}

bool CommandLineFiles::sameFile(const std::string& first, const std::string& second) {
    if (first == standardStreamName || second == standardStreamName) return first == second;
    return directory_.sameFile(first, second);
}

}  // namespace kalmor
