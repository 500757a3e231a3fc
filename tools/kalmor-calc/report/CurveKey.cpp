#include "tools/kalmor-calc/report/CurveKey.h"

#include <algorithm>

#include "tools/kalmor-calc/report/Markers.h"
#include "tools/kalmor-calc/report/Style.h"

namespace kalmor::calc::report {
namespace {

constexpr double largestType = 7, smallestType = 5;
constexpr double sampleLength = 9, columnGap = 2.2, rowGap = 0.9;

struct Columns {
    double lead;                  // the sample and the tag
    std::vector<double> widths;   // each cell column
    double total;
};

Columns measure(Canvas& canvas, const std::vector<std::string>& heads, const std::vector<KeyLine>& lines, bool samples,
                const Font& font) {
    const Font bold{font.points, true};
    Columns c{0, std::vector<double>(heads.size(), 0), 0};
    for (const KeyLine& line : lines) c.lead = std::max(c.lead, canvas.textWidth(line.tag, bold));
    c.lead += samples ? sampleLength + 1.5 : 0;
    c.total = c.lead;
    for (std::size_t i = 0; i < heads.size(); ++i) {
        c.widths[i] = canvas.textWidth(heads[i], bold);
        for (const KeyLine& line : lines)
            if (i < line.cells.size()) c.widths[i] = std::max(c.widths[i], canvas.textWidth(line.cells[i], font));
        c.total += columnGap + c.widths[i];
    }
    return c;
}

}  // namespace

double drawCurveKey(Canvas& canvas, const Box& box, const std::vector<std::string>& heads,
                    const std::vector<KeyLine>& lines, bool samples) {
    double points = largestType;
    Columns columns = measure(canvas, heads, lines, samples, Font{points});
    while (columns.total > box.width && points - 0.25 >= smallestType) {
        points -= 0.25;
        columns = measure(canvas, heads, lines, samples, Font{points});
    }
    const Font font{points}, bold{points, true};
    const double step = canvas.lineHeight(font) + rowGap;

    double y = box.y;
    double x = box.x + columns.lead;
    for (std::size_t i = 0; i < heads.size(); ++i) {
        x += columnGap + columns.widths[i];
        canvas.text(x, y, heads[i], bold, Align::right, style::inkGrey);
    }
    y += step;
    canvas.line({box.x, y - rowGap / 2}, {box.x + std::min(columns.total, box.width), y - rowGap / 2}, style::rulePen);
    for (const KeyLine& line : lines) {
        const Colour colour = style::designStyle(line.style).colour;
        const double middle = y + canvas.lineHeight(font) / 2;
        double left = box.x;
        if (samples) {
            drawCurveSample(canvas, {left, middle}, sampleLength, line.style);
            left += sampleLength + 1.5;
        }
        canvas.text(left, y, line.tag, bold, Align::left, colour);
        if (line.cells.empty()) {
            const double noteLeft = box.x + columns.lead + columnGap;
            const double width = box.x + box.width - noteLeft;
            canvas.wrappedText(noteLeft, y, width, line.note, font, style::inkGrey);
            y += std::max(canvas.wrappedHeight(width, line.note, font), canvas.lineHeight(font)) + rowGap;
            continue;
        }
        x = box.x + columns.lead;
        for (std::size_t i = 0; i < line.cells.size() && i < columns.widths.size(); ++i) {
            x += columnGap + columns.widths[i];
            canvas.text(x, y, line.cells[i], font, Align::right);
        }
        y += step;
    }
    return y - box.y;
}

}  // namespace kalmor::calc::report
