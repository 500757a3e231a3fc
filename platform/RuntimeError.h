#pragma once
#include <cstdint>
#include <string>

#include "platform/NumberedError.h"

namespace kalmor {

// A failure of the platform or of the arithmetic, identified by the run-time
// error number that the error screen reports (53 file not found, 61 disk full...).
class RuntimeError : public NumberedError {
public:
    explicit RuntimeError(int16_t code, const std::string& detail = {}) : NumberedError("run-time error", code, detail) {}
};

namespace runtime_error_code {
inline constexpr int16_t illegalFunctionCall = 5;
inline constexpr int16_t overflow = 6;
inline constexpr int16_t outOfMemory = 7;
inline constexpr int16_t subscriptOutOfRange = 9;
inline constexpr int16_t divisionByZero = 11;
inline constexpr int16_t deviceTimeout = 24;
inline constexpr int16_t deviceFault = 25;
inline constexpr int16_t internalError = 51;
inline constexpr int16_t badFileNameOrNumber = 52;
inline constexpr int16_t fileNotFound = 53;
inline constexpr int16_t deviceIoError = 57;
inline constexpr int16_t fileAlreadyExists = 58;
inline constexpr int16_t diskFull = 61;
inline constexpr int16_t inputPastEnd = 62;
inline constexpr int16_t badFileName = 64;
inline constexpr int16_t tooManyFiles = 67;
inline constexpr int16_t deviceUnavailable = 68;
inline constexpr int16_t permissionDenied = 70;
inline constexpr int16_t pathFileAccessError = 75;
inline constexpr int16_t pathNotFound = 76;
}  // namespace runtime_error_code

}  // namespace kalmor
