#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kalmor {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct CursorPosition {
    int row = 0;
    int column = 0;
    bool operator==(const CursorPosition&) const = default;
};

// What the terminal has answered to its queries: the primary device attributes
// (ESC [ c, answered ESC [ ? a ; b ; ... c), two window reports (ESC [ 14 t, the
// text area in pixels, answered ESC [ 4 ; height ; width t, and ESC [ 16 t, the
// character cell, answered ESC [ 6 ; height ; width t), and the cursor position
// (ESC [ 6 n, answered ESC [ row ; column R).
struct TerminalAnswers {
    int deviceAttributes = 0;  // how many device attributes answers have come
    bool sixel = false;        // attribute 4 was in one of them
    std::optional<PixelSize> textArea;
    std::optional<PixelSize> cell;
    std::optional<CursorPosition> cursor;
};

// Picks the answers out of what the terminal sends, which also holds the keys
// typed meanwhile; the keys are given back in order. Bytes that may still be
// the beginning of an answer wait for the bytes after them.
class TerminalAnswerScanner {
public:
    // The keys among the bytes held back before and these new ones.
    std::string scan(std::string_view bytes);
    // The bytes held back, given up as keys: no more is coming.
    std::string release();

    TerminalAnswers& answers() { return answers_; }
    const TerminalAnswers& answers() const { return answers_; }

private:
    std::string heldBack_;
    TerminalAnswers answers_;
};

}  // namespace kalmor
