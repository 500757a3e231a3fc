#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/Scenario.h"

namespace kalmor::test {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the real command in the scenario's directory, after a prefix (prlimit, strace).
inline Outcome runBinary(const Scenario& s, const std::string& arguments, const std::string& prefix = "") {
    const std::string dir = s.directory().string();
    const std::string command =
        "cd '" + dir + "' && " + prefix + "'" KALMOR_CALC_BINARY "' " + arguments + " >out.txt 2>err.txt";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, s.readFile("out.txt"), s.readFile("err.txt")};
}

}  // namespace kalmor::test
