#pragma once
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/Graphics.h"
#include "platform/PictureFit.h"
#include "platform/real/NcursesConsole.h"

namespace kalmor {

// The terminal shows no sixel graphics and the machine has no UTF-8 locale.
class GraphicsUnavailable : public std::runtime_error {
public:
    GraphicsUnavailable();
};

// The graphics mode in the terminal: the page as a sixel image, fitted and
// centred on the picture's black filling the window, when the terminal says it
// can show one and its size in pixels is known; else as Unicode braille over the
// whole terminal with the labels as text (in a terminal without Unicode, each
// braille cell as a plain character, platform/BrailleView.h).
class TerminalGraphics : public GraphicsScreen, private TerminalOverlay {
public:
    explicit TerminalGraphics(NcursesConsole& console) : console_(console) {}

    // Asks the terminal now whether it shows sixel images. The answer comes in
    // while the program goes on; it is waited for, if still due, at the first
    // graph, or at once when only sixel could show one (no UTF-8 locale).
    void askTerminal();

    void enter() override;
    GraphicsPage& page() override;
    void present() override;
    void leave() override;

private:
    void redraw() override { present(); }
    bool sixelTerminal();
    std::optional<SixelPlacement> sixelPlacement();
    // False, with nothing shown, when the sixel module cannot be loaded.
    bool presentSixel(const SixelPlacement& placement);
    void presentBraille();
    void clearWindow(bool pictureBackground);
    short pictureBackgroundPair();

    NcursesConsole& console_;
    // Made at the first graph: the mode entered and left at start has none to clear.
    std::unique_ptr<GraphicsPage> page_;
    std::optional<bool> sixel_;
    std::optional<short> backgroundPair_;  // 0: the terminal has no colours
    bool active_ = false;
};

}  // namespace kalmor
