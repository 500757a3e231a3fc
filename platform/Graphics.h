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
    void setPixel(int x, int y);     // ignored outside the picture
    // A solid line between real coordinates, each rounded to the nearest pixel
    // (halves to even); the parts outside the picture are clipped.
    void line(double x1, double y1, double x2, double y2);
    // Code page 850 text drawn with the console font in the cell at (row, column)
    // of the 30x80 grid, both from 1; cells outside the grid are not drawn.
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
    void line(double x1, double y1, double x2, double y2) { bitmap.line(x1, y1, x2, y2); }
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
