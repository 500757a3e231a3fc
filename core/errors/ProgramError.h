#pragma once
#include <cstdint>
#include <string>

#include "platform/NumberedError.h"

namespace kalmor {

// An inconsistency of the design found by a task before it changes anything;
// its detail, the file of the design when the error is reported away from the screen.
class ProgramError : public NumberedError {
public:
    explicit ProgramError(int16_t code, const std::string& detail = {}) : NumberedError("program error", code, detail) {}
};

namespace program_error_code {
inline constexpr int16_t noRodLength = 1;
inline constexpr int16_t stressLengthDiffers = 2;
inline constexpr int16_t noButtStress = 3;
inline constexpr int16_t profileLengthDiffers = 4;
inline constexpr int16_t noTipDiameter = 5;
inline constexpr int16_t noButtDiameter = 6;
inline constexpr int16_t noTipStress = 7;
}  // namespace program_error_code

// Hands the task over to the error screen; never returns.
[[noreturn]] inline void raiseProgramError(int16_t code) { throw ProgramError(code); }

}  // namespace kalmor
