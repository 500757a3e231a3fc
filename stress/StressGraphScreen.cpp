#include "stress/StressGraphScreen.h"

#include "core/graphs/StressGraph.h"
#include "ui/GraphMode.h"

namespace kalmor {

void drawStressGraph(Session& session) {
    checkStressGraph(session.design);
    showGraph(session, [&session](GraphicsPage& page) { drawStressGraphPage(session.design, page); });
}

}  // namespace kalmor
