#pragma once
#include <bitset>
#include <string>
#include <vector>

namespace kalmor {

inline constexpr int graphicsWidth = 640;
inline constexpr int graphicsHeight = 480;
inline constexpr int graphicsTextRows = 30;
inline constexpr int graphicsTextColumns = 80;
inline constexpr int graphicsCellWidth = 8;
inline constexpr int graphicsCellHeight = 16;

// The 640x480 two-colour picture of the graphics mode. Pixel (0, 0) is the top-left.
class Bitmap {
public:
    void clear();
    bool pixel(int x, int y) const;  // false outside the picture
    void setPixel(int x, int y, bool on = true);  // ignored outside the picture
    // A solid line between real coordinates, each rounded to the nearest pixel
    // (halves to even); the parts outside the picture are clipped. The ends are
    // taken in extended precision, as the graphs compute them.
    void line(long double x1, long double y1, long double x2, long double y2);
    // Code page 850 text drawn with the console font in the cells from (row, column)
    // of the 30x80 grid, both from 1, each cell wholly replaced by its character;
    // cells outside the grid are not drawn.
    void text(int row, int column, const std::string& cp850);
    int countSetPixels() const;

private:
    std::bitset<graphicsWidth * graphicsHeight> bits_;
};

struct GraphicsLabel {
    int row;
    int column;
    std::string text;  // code page 850
};

// What a graph draws: the picture, and its texts kept apart as well so that a
// presenter without pixels can place them as text.
struct GraphicsPage {
    Bitmap bitmap;
    std::vector<GraphicsLabel> labels;

    void clear();
    void line(long double x1, long double y1, long double x2, long double y2) { bitmap.line(x1, y1, x2, y2); }
    // Text at (row, column) of the 30x80 grid; only the part inside the grid is
    // drawn and kept as a label.
    void printAt(int row, int column, const std::string& cp850);
};

// The graphics mode of the display.
class GraphicsScreen {
public:
    virtual ~GraphicsScreen() = default;
    // Switches to the graphics mode and clears the page.
    virtual void enter() = 0;
    virtual GraphicsPage& page() = 0;
    // Shows the page as drawn so far.
    virtual void present() = 0;
    // Back to the text mode; the text screen is shown again as it was.
    virtual void leave() = 0;
};

}  // namespace kalmor
