#pragma once

namespace kalmor::test {

// The file and line a test step was called from, for its failure report:
// what std::source_location gives, which clang 14 cannot give with Debian's
// libstdc++ 12. As a default argument, CallSite::here() names the caller.
struct CallSite {
    static constexpr CallSite here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {file, line};
    }
    const char* file;
    int line;
};

}  // namespace kalmor::test
