#pragma once
#include <functional>

#include "platform/Graphics.h"
#include "ui/Session.h"

namespace kalmor {

// Holds the graphics mode for one scope: enters it when made, and goes back to
// the text mode when left, also when a failure leaves the scope, so that the
// error screen is never drawn under a graph.
class GraphicsModeGuard {
public:
    explicit GraphicsModeGuard(GraphicsScreen& graphics);
    ~GraphicsModeGuard();
    GraphicsModeGuard(const GraphicsModeGuard&) = delete;
    GraphicsModeGuard& operator=(const GraphicsModeGuard&) = delete;

    GraphicsPage& page() { return graphics_.page(); }
    // Back to the text mode now.
    void leave();

private:
    GraphicsScreen& graphics_;
    bool inGraphics_ = true;
};

// A graph screen: graphics mode, `draw` on the cleared page, the page shown
// until a key is pressed, then the text mode again.
void showGraph(Session& session, const std::function<void(GraphicsPage&)>& draw);

}  // namespace kalmor
