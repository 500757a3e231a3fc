#include "platform/BrailleView.h"

#include <map>

#include "platform/BitmapScaling.h"
#include "platform/Cp850.h"
#include "platform/PictureFit.h"

namespace kalmor {
namespace {

constexpr char32_t brailleBlank = 0x2800;
constexpr int dotsAcross = 2;
constexpr int dotsDown = 4;
// The bit of each dot, by row of the cell (0..3) and column (0..1).
constexpr unsigned char dotBits[dotsDown][dotsAcross] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// The picture's place among the dots.
struct DotPicture {
    PictureSize size;
    int left, top;
    std::vector<int> columnEdges, rowEdges;
};

// The dot row of the picture where a label's text goes: among the picture rows
// of its cells, those where a line runs into them from the left or the right
// are cut by the label; the dot row showing most of them wins, the lower on a
// tie. With no such line, the dot row showing the cells' middle (the upper of
// its two middle rows).
int labelDotRow(const GraphicsPage& page, const GraphicsLabel& label, const DotPicture& picture) {
    const int top = (label.row - 1) * graphicsCellHeight;
    const int leftOfLabel = (label.column - 1) * graphicsCellWidth - 1;
    const int rightOfLabel = (label.column - 1 + static_cast<int>(label.text.size())) * graphicsCellWidth;
    std::map<int, int> cutLines;  // dot row: picture rows
    for (int y = top; y < top + graphicsCellHeight; ++y)
        if (page.bitmap.pixel(leftOfLabel, y) || page.bitmap.pixel(rightOfLabel, y))
            ++cutLines[scaledPixelShowing(picture.rowEdges, y)];
    int best = scaledPixelShowing(picture.rowEdges, top + graphicsCellHeight / 2 - 1), most = 0;
    for (const auto& [row, count] : cutLines)
        if (count >= most) {
            best = row;
            most = count;
        }
    return best;
}

void writeLabel(const GraphicsPage& page, const GraphicsLabel& label, const DotPicture& picture,
                std::vector<std::u32string>& view) {
    if (label.row < 1 || label.row > graphicsTextRows || label.column < 1 || label.column > graphicsTextColumns) return;
    const int row = (picture.top + labelDotRow(page, label, picture)) / dotsDown;
    const int firstColumn = (picture.left + picture.columnEdges[(label.column - 1) * graphicsCellWidth]) / dotsAcross;
    if (row < 0 || row >= static_cast<int>(view.size())) return;
    for (std::size_t i = 0; i < label.text.size(); ++i) {
        const int column = firstColumn + static_cast<int>(i);
        if (column >= static_cast<int>(view[row].size())) break;
        const auto byte = static_cast<unsigned char>(label.text[i]);
        view[row][column] = byte < 32 ? U' ' : unicodeOfCp850(byte);
    }
}

}  // namespace

char32_t plainOfBraille(char32_t cell) {
    if (cell < brailleBlank || cell > brailleBlank + 0xFF) return cell;
    const unsigned dots = cell - brailleBlank;
    // Dots 1, 2, 4, 5 are the upper half of the cell; 3, 6, 7, 8 the lower.
    const bool upper = (dots & 0x1B) != 0, lower = (dots & 0xE4) != 0;
    return upper ? (lower ? U':' : U'\'') : (lower ? U'.' : U' ');
}

std::vector<std::u32string> brailleView(const GraphicsPage& page, int rows, int columns) {
    if (rows <= 0 || columns <= 0) return {};
    const int dotWidth = columns * dotsAcross, dotHeight = rows * dotsDown;
    DotPicture picture;
    picture.size = largestFourThree(dotWidth, dotHeight);
    picture.left = (dotWidth - picture.size.width) / 2;
    picture.top = (dotHeight - picture.size.height) / 2;
    picture.columnEdges = scaledEdges(picture.size.width, graphicsWidth);
    picture.rowEdges = scaledEdges(picture.size.height, graphicsHeight);
    const std::vector<unsigned char> dots =
        scaledPixels(page.bitmap, picture.size.width, picture.size.height, labelCells(page));

    std::vector<std::u32string> view(rows, std::u32string(columns, U' '));
    for (int y = 0; y < picture.size.height; ++y)
        for (int x = 0; x < picture.size.width; ++x) {
            if (!dots[static_cast<std::size_t>(y) * picture.size.width + x]) continue;
            const int dotX = picture.left + x, dotY = picture.top + y;
            char32_t& cell = view[dotY / dotsDown][dotX / dotsAcross];
            if (cell == U' ') cell = brailleBlank;
            cell |= dotBits[dotY % dotsDown][dotX % dotsAcross];
        }
    for (const GraphicsLabel& label : page.labels) writeLabel(page, label, picture, view);
    return view;
}

}  // namespace kalmor
