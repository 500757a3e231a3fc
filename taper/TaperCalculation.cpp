#include "taper/TaperCalculation.h"

#include "shell/Frame.h"
#include "taper/CalculationProgress.h"
#include "taper/TaperComputation.h"

namespace kalmor {

void calculateTaper(Session& session) {
    drawFrame(session);
    CalculationProgress progress(session);
    computeTaper(session.design, progress);
    progress.finish();
}

}  // namespace kalmor
