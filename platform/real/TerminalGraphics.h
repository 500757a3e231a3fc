#pragma once
#include <optional>
#include <stdexcept>

#include "platform/Graphics.h"
#include "platform/real/NcursesConsole.h"

namespace kalmor {

// The terminal shows neither sixel graphics nor Unicode text.
class GraphicsUnavailable : public std::runtime_error {
public:
    GraphicsUnavailable();
};

// The graphics mode in the terminal: the page as a sixel image when the
// terminal says it can show one, else as Unicode braille over the whole
// terminal with the labels as text. The terminal is asked once, at the first enter().
class TerminalGraphics : public GraphicsScreen, private TerminalOverlay {
public:
    explicit TerminalGraphics(NcursesConsole& console) : console_(console) {}

    void enter() override;
    GraphicsPage& page() override { return page_; }
    void present() override;
    void leave() override;

private:
    enum class Presentation { sixel, braille };
    void redraw() override { present(); }
    Presentation presentation();
    void presentSixel();
    void presentBraille();

    NcursesConsole& console_;
    GraphicsPage page_;
    std::optional<Presentation> presentation_;
    bool active_ = false;
};

}  // namespace kalmor
