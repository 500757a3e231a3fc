#include "ui/GraphMode.h"

#include "ui/Frame.h"

namespace kalmor {

GraphicsModeGuard::GraphicsModeGuard(GraphicsScreen& graphics) : graphics_(graphics) { graphics_.enter(); }

GraphicsModeGuard::~GraphicsModeGuard() {
    if (!inGraphics_) return;
    // Reached only while a failure is on its way to the error screen: that
    // failure is the one to report, so a second one from the display is dropped.
    try {
        graphics_.leave();
    } catch (...) {
    }
}

void GraphicsModeGuard::leave() {
    inGraphics_ = false;
    graphics_.leave();
}

void showGraph(Session& session, const std::function<void(GraphicsPage&)>& draw) {
    GraphicsModeGuard graphicsMode(session.platform.graphics);
    draw(graphicsMode.page());
    waitForKeyInGraph(session);
    graphicsMode.leave();
}

}  // namespace kalmor
