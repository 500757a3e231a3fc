#include "report/CurveKey.h"

#include <algorithm>

#include "report/Markers.h"
#include "report/Style.h"

namespace kalmor::report {
namespace {

constexpr double largestType = 7, smallestType = 5;
constexpr double sampleLength = 9, columnGap = 2.2, rowGap = 0.9, tagGap = 1.5;

struct Columns {
    double lead;                 // the sample and the tag
    std::vector<double> widths;  // each cell column
    double total;
};

Columns measure(Canvas& canvas, const std::vector<std::string>& heads, const std::vector<KeyLine>& lines, bool samples,
                const Font& font) {
    const Font bold{font.points, true};
    Columns c{0, std::vector<double>(heads.size(), 0), 0};
    for (const KeyLine& line : lines) c.lead = std::max(c.lead, canvas.textWidth(line.tag, bold));
    c.lead += (samples ? sampleLength + 1.5 : 0) + (c.lead > 0 ? tagGap : 0);
    c.total = c.lead;
    for (std::size_t i = 0; i < heads.size(); ++i) {
        c.widths[i] = canvas.textWidth(heads[i], bold);
        for (const KeyLine& line : lines)
            if (i < line.cells.size()) c.widths[i] = std::max(c.widths[i], canvas.textWidth(line.cells[i], font));
        c.total += columnGap + c.widths[i];
    }
    return c;
}

// The key in the box, drawn when `draw`; returns its height.
double layOutKey(Canvas& canvas, const Box& box, const std::vector<std::string>& heads,
                 const std::vector<KeyLine>& lines, bool samples, bool draw) {
    double points = largestType;
    Columns columns = measure(canvas, heads, lines, samples, Font{points});
    while (columns.total > box.width && points - 0.25 >= smallestType) {
        points -= 0.25;
        columns = measure(canvas, heads, lines, samples, Font{points});
    }
    const Font font{points}, bold{points, true};
    const double step = canvas.lineHeight(font) + rowGap;
    const auto cellsRight = [&](std::size_t i) {
        double x = box.x + columns.lead;
        for (std::size_t c = 0; c <= i; ++c) x += columnGap + columns.widths[c];
        return x;
    };

    double y = box.y;
    if (draw) {
        for (std::size_t i = 0; i < heads.size(); ++i)
            canvas.text(cellsRight(i), y, heads[i], bold, Align::right, style::inkGrey);
        canvas.line({box.x, y + step - rowGap / 2}, {box.x + std::min(columns.total, box.width), y + step - rowGap / 2},
                    style::rulePen);
    }
    y += step;
    const double noteLeft = box.x + columns.lead + columnGap, noteWidth = box.x + box.width - noteLeft;
    for (const KeyLine& line : lines) {
        const double height =
            line.cells.empty()
                ? std::max(canvas.wrappedHeight(noteWidth, line.note, font), canvas.lineHeight(font)) + rowGap
                : step;
        if (draw) {
            double left = box.x;
            if (samples) {
                drawCurveSample(canvas, {left, y + canvas.lineHeight(font) / 2}, sampleLength, line.style);
                left += sampleLength + 1.5;
            }
            canvas.text(left, y, line.tag, bold, Align::left, style::designStyle(line.style).colour);
            if (line.cells.empty()) canvas.wrappedText(noteLeft, y, noteWidth, line.note, font, style::inkGrey);
            for (std::size_t i = 0; i < line.cells.size() && i < columns.widths.size(); ++i)
                canvas.text(cellsRight(i), y, line.cells[i], font, Align::right);
        }
        y += height;
    }
    return y - box.y;
}

}  // namespace

double drawCurveKey(Canvas& canvas, const Box& box, const std::vector<std::string>& heads,
                    const std::vector<KeyLine>& lines, bool samples) {
    return layOutKey(canvas, box, heads, lines, samples, true);
}

double curveKeyHeight(Canvas& canvas, double width, const std::vector<std::string>& heads,
                      const std::vector<KeyLine>& lines, bool samples) {
    return layOutKey(canvas, {0, 0, width, 0}, heads, lines, samples, false);
}

}  // namespace kalmor::report
