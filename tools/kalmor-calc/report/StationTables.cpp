#include "tools/kalmor-calc/report/StationTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/design/GuideList.h"
#include "tools/kalmor-calc/PrintedLength.h"
#include "tools/kalmor-calc/report/Style.h"

namespace kalmor::calc::report {
namespace {

constexpr PrintedUnit reportInches{toInches, 3};
constexpr double largestType = 7, smallestType = 4;
constexpr double blockGap = 5, groupGap = 2.5, cellPadding = 1.2;

std::string halfOf(const std::optional<long double>& d, PrintedUnit unit) { return d ? printedLength(*d / 2, unit) : "–"; }
std::string valueOf(const std::optional<long double>& d, PrintedUnit unit) { return d ? printedLength(*d, unit) : "–"; }

std::string inchPosition(long double positionCm) {
    const long double inches = positionCm / centimetresPerInch;
    char buffer[32];
    if (std::fabs(inches - std::round(inches)) < 1e-9L) std::snprintf(buffer, sizeof buffer, "%.0Lf", inches);
    else std::snprintf(buffer, sizeof buffer, "%.2Lf", inches);
    return buffer;
}

std::string cmPosition(long double positionCm) { return printedLength(positionCm, {toCentimetres, 0}); }

TableBlock stationBlock(const std::vector<NamedRod>& rods, const std::vector<ComparisonRow>& rows, PrintedUnit unit,
                        const std::string& unitName, std::string (*position)(long double), const std::string& every) {
    TableBlock block;
    if (rods.size() == 1) {
        block.title = "Stations tous les " + every;
        block.heads = {unitName == "mm" ? "cm" : "in", "diam. " + unitName, "forme " + unitName};
        for (const ComparisonRow& row : rows)
            block.rows.push_back({position(row.positionCm), valueOf(row.diameters[0], unit), halfOf(row.diameters[0], unit)});
        return block;
    }
    block.title = "Diamètres (" + unitName + ") tous les " + every;
    block.heads = {unitName == "mm" ? "cm" : "in", "1"};
    for (std::size_t r = 1; r < rods.size(); ++r) {
        block.heads.push_back(std::to_string(r + 1));
        block.heads.push_back(std::to_string(r + 1) + "−1");
    }
    for (const ComparisonRow& row : rows) {
        std::vector<std::string> cells{position(row.positionCm), valueOf(row.diameters[0], unit)};
        for (std::size_t r = 1; r < rods.size(); ++r) {
            const auto& a = row.diameters[0];
            const auto& b = row.diameters[r];
            cells.push_back(valueOf(b, unit));
            cells.push_back(a && b ? printedDifference(*a, *b, unit) : "–");
        }
        block.rows.push_back(std::move(cells));
    }
    return block;
}

std::string guideLabel(std::size_t index, std::size_t count) {
    if (index + 1 == count) return "Ad";
    if (index == 0) return "At";
    return "S" + std::to_string(index);
}

TableBlock guideBlock(const NamedRod& rod, std::size_t index, std::size_t rodCount) {
    TableBlock block{rodCount == 1 ? "Anneaux" : "Anneaux " + std::to_string(index + 1), {"", "cm", "in", "g"}, {}};
    const std::vector<Guide> guides = listGuides(rod.design);
    for (std::size_t g = 0; g < guides.size(); ++g) {
        char inches[32], grams[32];
        std::snprintf(inches, sizeof inches, "%.2f", guides[g].position / 2.54);
        std::snprintf(grams, sizeof grams, "%.7g", static_cast<double>(guides[g].weight));
        block.rows.push_back({guideLabel(g, guides.size()), std::to_string(guides[g].position), inches, grams});
    }
    if (guides.empty()) block.rows.push_back({"", "aucun", "", ""});
    return block;
}

struct Measured {
    std::vector<double> columnWidths;
    double width;  // of one group
    int groups;
    std::size_t rowsPerGroup;
};

Measured measure(Canvas& canvas, const TableBlock& block, const Font& font, double rowHeight, double bodyHeight) {
    Measured m{std::vector<double>(block.heads.size(), 0), 0, 1, block.rows.size()};
    for (std::size_t c = 0; c < block.heads.size(); ++c) {
        m.columnWidths[c] = canvas.textWidth(block.heads[c], Font{font.points, true});
        for (const auto& row : block.rows) m.columnWidths[c] = std::max(m.columnWidths[c], canvas.textWidth(row[c], font));
        m.columnWidths[c] += 2 * cellPadding;
        m.width += m.columnWidths[c];
    }
    const auto capacity = static_cast<std::size_t>(std::max(1.0, std::floor(bodyHeight / rowHeight)));
    m.groups = static_cast<int>((block.rows.size() + capacity - 1) / capacity);
    m.groups = std::max(m.groups, 1);
    m.rowsPerGroup = (block.rows.size() + static_cast<std::size_t>(m.groups) - 1) / static_cast<std::size_t>(m.groups);
    return m;
}

double groupsWidth(const Measured& m) { return m.groups * m.width + (m.groups - 1) * groupGap; }

// The width of each table on the page: its groups, or its title when wider.
std::vector<double> blockWidths(Canvas& canvas, const std::vector<TableBlock>& tables, const std::vector<Measured>& measured,
                                const Font& titleFont) {
    std::vector<double> widths;
    for (std::size_t t = 0; t < tables.size(); ++t)
        widths.push_back(std::max(groupsWidth(measured[t]), canvas.textWidth(tables[t].title, titleFont)));
    return widths;
}

double totalWidth(const std::vector<double>& widths) {
    double width = 0;
    for (const double w : widths) width += w + blockGap;
    return width - blockGap;
}

void drawGroup(Canvas& canvas, double x, double y, const TableBlock& block, const Measured& m, std::size_t first,
               const Font& font, double rowHeight) {
    const Font bold{font.points, true};
    const double textOffset = (rowHeight - canvas.lineHeight(font)) / 2;
    canvas.fillRectangle(x, y, m.width, rowHeight, style::tableHead);
    double cx = x;
    for (std::size_t c = 0; c < block.heads.size(); ++c) {
        canvas.text(cx + m.columnWidths[c] - cellPadding, y + textOffset, block.heads[c], bold, Align::right);
        cx += m.columnWidths[c];
    }
    const std::size_t last = std::min(block.rows.size(), first + m.rowsPerGroup);
    for (std::size_t r = first; r < last; ++r) {
        const double top = y + rowHeight * static_cast<double>(r - first + 1);
        if ((r - first) % 2 == 1) canvas.fillRectangle(x, top, m.width, rowHeight, style::tableStripe);
        cx = x;
        for (std::size_t c = 0; c < block.heads.size(); ++c) {
            canvas.text(cx + m.columnWidths[c] - cellPadding, top + textOffset, block.rows[r][c], c == 0 ? bold : font,
                        Align::right, c == 0 ? style::inkGrey : style::black);
            cx += m.columnWidths[c];
        }
    }
    const double bottom = y + rowHeight * static_cast<double>(last - first + 1);
    canvas.line({x, bottom}, {x + m.width, bottom}, style::rulePen);
}

}  // namespace

std::vector<TableBlock> stationTables(const std::vector<NamedRod>& rods, Units units) {
    std::vector<TableBlock> tables;
    if (units != Units::in) tables.push_back(stationBlock(rods, comparisonRows(rods, 5), millimetres, "mm", cmPosition, "5 cm"));
    if (units != Units::mm)
        tables.push_back(stationBlock(rods, comparisonRowsInInches(rods, 5), reportInches, "in", inchPosition, "5 in"));
    for (std::size_t r = 0; r < rods.size(); ++r) tables.push_back(guideBlock(rods[r], r, rods.size()));
    return tables;
}

void drawTables(Canvas& canvas, const Box& box, const std::vector<TableBlock>& tables) {
    double points = largestType;
    std::vector<Measured> measured;
    std::vector<double> widths;
    double rowHeight = 0, titleHeight = 0;
    for (;; points -= 0.25) {
        const Font font{points};
        rowHeight = canvas.lineHeight(font) * 1.22;
        titleHeight = canvas.lineHeight(Font{points + 1, true}) + 0.8;
        measured.clear();
        for (const TableBlock& t : tables)
            measured.push_back(measure(canvas, t, font, rowHeight, box.height - titleHeight - rowHeight));
        widths = blockWidths(canvas, tables, measured, Font{points + 1, true});
        if (totalWidth(widths) <= box.width || points - 0.25 < smallestType) break;
    }
    const Font font{points};
    double x = box.x;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        canvas.text(x, box.y, tables[t].title, Font{points + 1, true});
        double groupX = x;
        for (int g = 0; g < measured[t].groups; ++g) {
            drawGroup(canvas, groupX, box.y + titleHeight, tables[t], measured[t],
                      static_cast<std::size_t>(g) * measured[t].rowsPerGroup, font, rowHeight);
            groupX += measured[t].width + groupGap;
        }
        x += widths[t] + blockGap;
    }
}

}  // namespace kalmor::calc::report
