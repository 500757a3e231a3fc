#include "tools/kalmor-calc/DeflectPicture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Cp850.h"

namespace kalmor::calc {
namespace {

// The plotting area in pixels, between the title rows and the axis rows.
constexpr int plotLeft = 72, plotRight = 624, plotTop = 56, plotBottom = 424;
constexpr int firstPlotRow = 4, lastPlotRow = 27;
constexpr int yNumbersLastColumn = 7;
constexpr double gridSteps[] = {1, 2, 5, 10, 20, 25, 50, 100, 200, 500, 1000};
constexpr double minimumGridPixels = 40;

int rowOf(double pixelY) { return static_cast<int>(std::floor(pixelY / graphicsCellHeight)) + 1; }
int columnOf(double pixelX) { return static_cast<int>(std::floor(pixelX / graphicsCellWidth)) + 1; }

void dotted(Bitmap& bitmap, double x1, double y1, double x2, double y2) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    for (double t = 0; t <= length; t += 3) {
        const double share = length > 0 ? t / length : 0;
        bitmap.setPixel(static_cast<int>(std::lround(x1 + (x2 - x1) * share)), static_cast<int>(std::lround(y1 + (y2 - y1) * share)));
    }
}

void dashedHorizontal(Bitmap& bitmap, double x1, double x2, double y) {
    for (double x = x1; x < x2; x += 10) bitmap.line(x, y, std::min(x + 6, x2), y);
}

// The clamp: a hatched block against the rod's held end.
void drawClamp(Bitmap& bitmap, double x, double y) {
    const double left = x - 8, top = y - 16, bottom = y + 16;
    bitmap.line(left, top, x, top);
    bitmap.line(left, bottom, x, bottom);
    bitmap.line(left, top, left, bottom);
    bitmap.line(x, top, x, bottom);
    for (double h = top; h < bottom; h += 4) bitmap.line(left, std::min(h + 8, bottom), x, h);
}

struct Label {
    int row;
    int firstColumn;
    int lastColumn;
};

// A label right of a curve's tip, or under it when the page ends there (the
// curve comes from above), moved down a row while it would cover another.
void placeLabel(Bitmap& bitmap, std::vector<Label>& placed, double x, double y, const std::string& text) {
    const int length = static_cast<int>(text.size());
    int column = columnOf(x) + 1, row = rowOf(y);
    if (column + length - 1 > graphicsTextColumns) {
        column = std::max(1, columnOf(x) - length + 1);
        ++row;
    }
    row = std::clamp(row, firstPlotRow, lastPlotRow);
    const auto covers = [&](const Label& other) {
        return other.row == row && column <= other.lastColumn && other.firstColumn <= column + length - 1;
    };
    while (row < lastPlotRow && std::any_of(placed.begin(), placed.end(), covers)) ++row;
    placed.push_back({row, column, column + length - 1});
    bitmap.text(row, column, cp850(text));
}

std::string gramsOf(const DeflectionReport& report, std::size_t i) {
    return shortNumber(report.shapes[i].load) + " g";
}

}  // namespace

Bitmap drawDeflection(const DeflectionReport& report) {
    Bitmap bitmap;
    const double freeLength = report.clamp;
    double deepest = 0;
    for (const deflection::BentShape& bent : report.shapes) deepest = std::max(deepest, bent.tipDrop);
    double scale = (plotRight - plotLeft) / freeLength;
    if (deepest > 0) scale = std::min(scale, (plotBottom - plotTop) / deepest);
    double grid = gridSteps[std::size(gridSteps) - 1];
    for (const double step : gridSteps)
        if (step * scale >= minimumGridPixels) {
            grid = step;
            break;
        }
    const double x0 = plotLeft, y0 = plotTop;
    const double rightEdge = x0 + freeLength * scale;
    const int downLines = static_cast<int>(std::min(std::ceil(deepest / grid - 1e-9), std::floor((plotBottom - plotTop) / (grid * scale))));
    const double bottomEdge = y0 + downLines * grid * scale;
    const int xNumbersRow = rowOf(bottomEdge) + 1, xTitleRow = xNumbersRow + 1, legendRow = xTitleRow + 1;

    for (int k = 0; k * grid <= freeLength + 1e-9; ++k) {
        const double x = x0 + k * grid * scale;
        if (k > 0) dotted(bitmap, x, y0, x, bottomEdge);
        const std::string number = shortNumber(k * grid);
        bitmap.text(xNumbersRow, columnOf(x) - static_cast<int>(number.size()) / 2, number);
    }
    for (int k = 0; k <= downLines; ++k) {
        const double y = y0 + k * grid * scale;
        if (k > 0) dotted(bitmap, x0, y, rightEdge, y);
        const std::string number = shortNumber(k * grid);
        bitmap.text(rowOf(y), yNumbersLastColumn + 1 - static_cast<int>(number.size()), number);
    }
    dashedHorizontal(bitmap, x0, rightEdge, y0);
    drawClamp(bitmap, x0, y0);

    std::vector<Label> labels;
    std::string legend = "Charges :";
    for (std::size_t i = 0; i < report.shapes.size(); ++i) {
        const auto& shape = report.shapes[i].shape;
        for (std::size_t p = 0; p + 1 < shape.size(); ++p) {
            const double xa = x0 + shape[p].x * scale, ya = y0 + shape[p].y * scale;
            const double xb = x0 + shape[p + 1].x * scale, yb = y0 + shape[p + 1].y * scale;
            bitmap.line(xa, ya, xb, yb);
            bitmap.line(xa, ya + 1, xb, yb + 1);
        }
        placeLabel(bitmap, labels, x0 + report.shapes[i].tipReach * scale, y0 + report.shapes[i].tipDrop * scale,
                   gramsOf(report, i));
        const bool third = report.thirdLoad && i + 1 == report.shapes.size();
        legend += (i ? ", " : " ") + gramsOf(report, i) + (third ? " (tiers)" : "");
    }

    bitmap.text(1, 2, cp850("KALMOR V - flexion de la canne " + utf8FromCp850(report.rodName)));
    bitmap.text(2, 2, cp850("module " + shortNumber(report.modulus) + " kg/cm2, encastrement à " + shortNumber(report.clamp) +
                            " cm de la pointe, " + (report.selfWeight ? "poids propre compris" : "sans poids propre")));
    bitmap.text(3, 1, "chute");
    bitmap.text(xTitleRow, 10, cp850("distance depuis l'encastrement et chute en cm, quadrillage de " + shortNumber(grid) + " cm"));
    bitmap.text(legendRow, 2, cp850(legend + " à la pointe"));
    return bitmap;
}

}  // namespace kalmor::calc
