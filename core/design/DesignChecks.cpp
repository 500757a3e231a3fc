#include "core/design/DesignChecks.h"

#include "core/errors/ProgramError.h"

namespace kalmor {

void checkRodLength(const RodDesign& design) {
    if (design.rodLength == 0) raiseProgramError(program_error_code::noRodLength);
}

void checkStressCurveComplete(const RodDesign& design) {
    checkRodLength(design);
    const int length = design.rodLength;
    if (tableUpperBound(design.stressCurve) != length) raiseProgramError(program_error_code::stressLengthDiffers);
    if (design.stressCurve[0] == 0) raiseProgramError(program_error_code::noTipStress);
    if (design.stressCurve[length] == 0) raiseProgramError(program_error_code::noButtStress);
}

void checkProfileUsable(const RodDesign& design) {
    checkRodLength(design);
    const int length = design.rodLength;
    if (tableUpperBound(design.taperProfile) != length) raiseProgramError(program_error_code::profileLengthDiffers);
    if (design.taperProfile[0] == 0) raiseProgramError(program_error_code::noTipDiameter);
    if (design.taperProfile[length] == 0) raiseProgramError(program_error_code::noButtDiameter);
}

}  // namespace kalmor
