#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace kalmor {

// A failure known by the number the error screen reports, with what failed
// when it is known: the base of the run-time errors and the program errors.
class NumberedError : public std::runtime_error {
public:
    int16_t code() const { return code_; }
    // What failed, when it is known: the name of the file, as it was given.
    const std::string& detail() const { return detail_; }

protected:
    // what() says "<kind> <code>", then ": <detail>" when there is one.
    NumberedError(const char* kind, int16_t code, const std::string& detail)
        : std::runtime_error(kind + (" " + std::to_string(code)) + (detail.empty() ? "" : ": " + detail)),
          code_(code),
          detail_(detail) {}

private:
    int16_t code_;
    std::string detail_;
};

}  // namespace kalmor
