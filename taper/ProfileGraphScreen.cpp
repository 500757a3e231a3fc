#include "taper/ProfileGraphScreen.h"

#include "core/graphs/ProfileGraph.h"
#include "ui/GraphMode.h"

namespace kalmor {

void drawProfileGraph(Session& session) {
    checkProfileGraph(session.design);
    showGraph(session, [&session](GraphicsPage& page) { drawProfileGraphPage(session.design, page); });
}

}  // namespace kalmor
