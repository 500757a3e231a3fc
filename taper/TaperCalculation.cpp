#include "taper/TaperCalculation.h"

#include "ui/Frame.h"
#include "ui/CalculationProgress.h"
#include "core/calc/TaperComputation.h"

namespace kalmor {

void calculateTaper(Session& session) {
    drawFrame(session);
    CalculationProgress progress(session);
    computeTaper(session.design, progress);
    progress.finish();
}

}  // namespace kalmor
