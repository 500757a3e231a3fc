#include "stress/StressCalculation.h"

#include "core/calc/StressFromProfile.h"
#include "ui/CalculationProgress.h"
#include "ui/Frame.h"

namespace kalmor {

void calculateStressFromProfile(Session& session) {
    drawFrame(session);
    CalculationProgress progress(session);
    computeStressFromProfile(session.design, progress);
    progress.finish();
}

}  // namespace kalmor
