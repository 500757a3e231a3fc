#include "report/StationTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "bench/PrintedLength.h"
#include "core/design/GuideList.h"
#include "core/numbers/DecimalText.h"
#include "report/Style.h"

namespace kalmor::report {
namespace {

using bench::printedDifference;
using bench::printedLength;
using bench::PrintedUnit;

constexpr PrintedUnit reportInches{bench::toInches, 3};
constexpr double largestType = 7, smallestType = 4;
constexpr double blockGap = 5, groupGap = 2.5, bandGap = 3, cellPadding = 1.2;

std::string halfOf(const std::optional<long double>& d, PrintedUnit unit) { return d ? printedLength(*d / 2, unit) : "–"; }
std::string valueOf(const std::optional<long double>& d, PrintedUnit unit) { return d ? printedLength(*d, unit) : "–"; }

std::string inchPosition(long double positionCm) {
    const long double inches = positionCm / centimetresPerInch;
    return fixedDecimals(inches, std::fabs(inches - std::round(inches)) < 1e-9L ? 0 : 2);
}

std::string cmPosition(long double positionCm) { return printedLength(positionCm, {bench::toCentimetres, 0}); }

TableBlock stationBlock(const std::vector<bench::NamedRod>& rods, const std::vector<bench::ComparisonRow>& rows, PrintedUnit unit,
                        const std::string& unitName, std::string (*position)(long double), const std::string& every) {
    TableBlock block;
    block.stations = true;
    if (rods.size() == 1) {
        block.title = "Stations tous les " + every;
        block.heads = {unitName == "mm" ? "cm" : "in", "diam. " + unitName, "forme " + unitName};
        for (const bench::ComparisonRow& row : rows)
            block.rows.push_back({position(row.positionCm), valueOf(row.diameters[0], unit), halfOf(row.diameters[0], unit)});
        return block;
    }
    block.title = "Diamètres (" + unitName + ") tous les " + every;
    block.heads = {unitName == "mm" ? "cm" : "in", "1"};
    for (std::size_t r = 1; r < rods.size(); ++r) {
        block.heads.push_back(std::to_string(r + 1));
        block.heads.push_back(std::to_string(r + 1) + "−1");
    }
    for (const bench::ComparisonRow& row : rows) {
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

TableBlock guideBlock(const bench::NamedRod& rod, std::size_t index, std::size_t rodCount) {
    TableBlock block{rodCount == 1 ? "Anneaux" : "Anneaux " + std::to_string(index + 1), {"", "cm", "in", "g"}, {}};
    const std::vector<Guide> guides = listGuides(rod.design);
    for (std::size_t g = 0; g < guides.size(); ++g)
        block.rows.push_back({guideLabel(g, guides.size()), std::to_string(guides[g].position),
                              fixedDecimals(inchesOf(static_cast<double>(guides[g].position)), 2),
                              significantDigits(guides[g].weight, 7)});
    if (guides.empty()) block.rows.push_back({"", "aucun", "", ""});
    return block;
}

std::string optionalErn(const std::optional<double>& value) { return value ? fixedDecimals(*value, 1) : "–"; }

}  // namespace

std::optional<TableBlock> measuresTable(const std::vector<StaticTest>& tests) {
    TableBlock block{"Mesures (tenue en haut de la poignée, module du bambou)",
                     {"", "SDL g", "cents", "ERN", "AA", "action", "PR", "TP", "f₁ /min", "g·cm²"},
                     {}};
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const std::string number = tests.size() == 1 ? "" : std::to_string(i + 1);
        if (!tests[i].measures) continue;
        const DesignMeasures& m = *tests[i].measures;
        const std::string frequency = fixedDecimals(m.modes.finished.first * 60, 0);
        const std::string swing = fixedDecimals(m.mass.swingWeight, 0);
        if (const auto& cc = m.commonCents)
            block.rows.push_back({number, fixedDecimals(cc->sdlGrams, 1), std::to_string(cc->sdlCents),
                                  fixedDecimals(cc->ern, 1), fixedDecimals(cc->actionAngle, 1) + "°",
                                  measures::actionClassName(cc->actionClass), optionalErn(cc->powerReservoir),
                                  optionalErn(cc->tipPower), frequency, swing});
        else
            block.rows.push_back({number, "–", "–", "–", "–", "–", "–", "–", frequency, swing});
    }
    if (block.rows.empty()) return std::nullopt;
    return block;
}

namespace {

struct Measured {
    std::vector<double> columnWidths;
    double width;  // of one group
    double titleWidth;
};

double paddingAt(const Font& font) { return cellPadding * font.points / largestType; }

Measured measure(Canvas& canvas, const TableBlock& block, const Font& font, const Font& titleFont) {
    Measured m{std::vector<double>(block.heads.size(), 0), 0, canvas.textWidth(block.title, titleFont)};
    for (std::size_t c = 0; c < block.heads.size(); ++c) {
        m.columnWidths[c] = canvas.textWidth(block.heads[c], Font{font.points, true});
        for (const auto& row : block.rows) m.columnWidths[c] = std::max(m.columnWidths[c], canvas.textWidth(row[c], font));
        m.columnWidths[c] += 2 * paddingAt(font);
        m.width += m.columnWidths[c];
    }
    return m;
}

// Where each group of rows of a table goes: its band (a row of tables across
// the box) and its left edge.
struct GroupPlace {
    std::size_t table, firstRow, rows;
    int band;
    double x, top, width;  // top: below the top of its band
    bool titled;           // the first group of its table in its band carries the title
};

struct Layout {
    Font font;
    double rowHeight, titleHeight;
    std::vector<GroupPlace> groups;
    std::vector<double> bandHeights;
    double height;
};

// The tables at most `capacity` rows a group, flowed left to right into bands
// of the box's width: a table goes whole into the band when it fits at its
// right, or under a table of the band that leaves it room; else it begins the
// next band, and one wider than the box goes on in the next.
Layout flow(const std::vector<TableBlock>& tables, const std::vector<Measured>& measured, double width,
            std::size_t capacity, const Font& font, double rowHeight, double titleHeight) {
    Layout layout{font, rowHeight, titleHeight, {}, {0}, 0};
    struct Pile {
        double x, width, bottom;  // a column of the band and how far down its tables go
    };
    std::vector<Pile> piles;
    double x = 0;
    const auto newBand = [&] {
        layout.bandHeights.push_back(0);
        piles.clear();
        x = 0;
    };
    const auto band = [&] { return static_cast<int>(layout.bandHeights.size() - 1); };
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const std::size_t rows = std::max<std::size_t>(tables[t].rows.size(), 1);
        const std::size_t groups = (rows + capacity - 1) / capacity, perGroup = (rows + groups - 1) / groups;
        const Measured& m = measured[t];
        const double whole = std::max(groups * m.width + (groups - 1) * groupGap, m.titleWidth);
        const double height = titleHeight + rowHeight * static_cast<double>(perGroup + 1);
        const std::size_t count = tables[t].rows.size();
        const auto groupRows = [&](std::size_t g) { return std::min(perGroup, count - std::min(g * perGroup, count)); };
        if (x > 0 && x + whole > width) {
            const auto under = std::find_if(piles.begin(), piles.end(), [&](const Pile& p) {
                return p.width >= whole && p.bottom + bandGap + height <= layout.bandHeights.back() + 1e-9;
            });
            if (under != piles.end()) {
                for (std::size_t g = 0; g < groups; ++g)
                    layout.groups.push_back({t, g * perGroup, groupRows(g), band(),
                                             under->x + static_cast<double>(g) * (m.width + groupGap),
                                             under->bottom + bandGap, m.width, g == 0});
                under->bottom += bandGap + height;
                continue;
            }
            newBand();
        }
        double blockLeft = x;
        bool titled = true;
        for (std::size_t g = 0; g < groups; ++g) {
            if (x > blockLeft && x + m.width > width) {
                newBand();
                blockLeft = 0;
                titled = true;
            }
            layout.groups.push_back({t, g * perGroup, groupRows(g), band(), x, 0, m.width, titled});
            layout.bandHeights.back() =
                std::max(layout.bandHeights.back(), titleHeight + rowHeight * static_cast<double>(groupRows(g) + 1));
            titled = false;
            x += m.width + groupGap;
        }
        const double right = std::max(x - groupGap, blockLeft + m.titleWidth);
        piles.push_back({blockLeft, right - blockLeft, titleHeight + rowHeight * static_cast<double>(perGroup + 1)});
        x = right + blockGap;
    }
    for (const double band : layout.bandHeights) layout.height += band;
    layout.height += static_cast<double>(layout.bandHeights.size() - 1) * bandGap;
    return layout;
}

// The layouts of the tables in a type: one for each number of rows a group may
// hold, the tallest groups first.
std::vector<Layout> layoutsAt(Canvas& canvas, const std::vector<TableBlock>& tables, double width, double points) {
    const Font font{points}, titleFont{points + 1, true};
    const double rowHeight = canvas.lineHeight(font) * 1.22;
    const double titleHeight = canvas.lineHeight(titleFont) + 0.8;
    std::vector<Measured> measured;
    std::size_t longest = 1;
    for (const TableBlock& t : tables) {
        measured.push_back(measure(canvas, t, font, titleFont));
        longest = std::max(longest, t.rows.size());
    }
    std::vector<Layout> layouts;
    for (std::size_t capacity = longest; capacity >= 1; --capacity)
        layouts.push_back(flow(tables, measured, width, capacity, font, rowHeight, titleHeight));
    return layouts;
}

void drawGroup(Canvas& canvas, double x, double y, const TableBlock& block, const Measured& m, const GroupPlace& place,
               const Font& font, double rowHeight) {
    const Font bold{font.points, true};
    const double padding = paddingAt(font);
    const double textOffset = (rowHeight - canvas.lineHeight(font)) / 2;
    canvas.fillRectangle(x, y, m.width, rowHeight, style::tableHead);
    double cx = x;
    for (std::size_t c = 0; c < block.heads.size(); ++c) {
        canvas.text(cx + m.columnWidths[c] - padding, y + textOffset, block.heads[c], bold, Align::right);
        cx += m.columnWidths[c];
    }
    for (std::size_t i = 0; i < place.rows; ++i) {
        const auto& row = block.rows[place.firstRow + i];
        const double top = y + rowHeight * static_cast<double>(i + 1);
        if (i % 2 == 1) canvas.fillRectangle(x, top, m.width, rowHeight, style::tableStripe);
        cx = x;
        for (std::size_t c = 0; c < block.heads.size(); ++c) {
            canvas.text(cx + m.columnWidths[c] - padding, top + textOffset, row[c], c == 0 ? bold : font, Align::right,
                        c == 0 ? style::inkGrey : style::black);
            cx += m.columnWidths[c];
        }
    }
    const double bottom = y + rowHeight * static_cast<double>(place.rows + 1);
    canvas.line({x, bottom}, {x + m.width, bottom}, style::rulePen);
}

// The note in place of the bands left off: which tables are missing or cut, and where to find them.
std::string leftOffNote(const std::vector<TableBlock>& tables, const Layout& layout, std::size_t shown) {
    std::vector<bool> whole(tables.size(), true), begun(tables.size(), false);
    for (const GroupPlace& g : layout.groups) {
        if (static_cast<std::size_t>(g.band) < shown)
            begun[g.table] = true;
        else
            whole[g.table] = false;
    }
    std::string missing;
    for (std::size_t t = 0; t < tables.size(); ++t)
        if (!whole[t]) missing += (missing.empty() ? "" : ", ") + tables[t].title + (begun[t] ? " (la fin)" : "");
    const bool bothUnits =
        std::count_if(tables.begin(), tables.end(), [](const TableBlock& t) { return t.stations; }) == 2;
    return "Faute de place sur la page, il manque : " + missing + "." +
           (bothUnits ? " Avec --units mm ou --units in la fiche n'a qu'une table de stations ;" : "") +
           " kalmor-calc compare donne les stations en entier.";
}

// How many of the layout's bands a box of this height holds: all when they
// fit, else as many as leave room for the note that the others are left off.
std::size_t bandsShown(const Layout& layout, double height, double noteHeight) {
    double bottom = 0;
    for (const double band : layout.bandHeights) bottom += band + bandGap;
    if (bottom - bandGap <= height + 1e-6) return layout.bandHeights.size();
    std::size_t shown = 0;
    for (bottom = 0; shown < layout.bandHeights.size(); ++shown) {
        if (bottom + layout.bandHeights[shown] + noteHeight > height + 1e-6) break;
        bottom += layout.bandHeights[shown] + bandGap;
    }
    return shown;
}

// The layout that fits the box in the largest type, a row of tables more
// counting as three quarters of a point less; when none fits, the one that
// shows the most rows of the tables (a table wider than the box is cut at its edge).
Layout chooseLayout(Canvas& canvas, const Box& box, const std::vector<TableBlock>& tables, double noteHeight) {
    constexpr double bandCost = 0.75;
    std::optional<Layout> best, fullest, last;
    double bestScore = 0;
    std::size_t mostRows = 0;
    for (double points = largestType; points >= smallestType - 1e-9; points -= 0.25) {
        // No layout in this type or a smaller one can score more than the one found.
        if (best && bestScore >= points) break;
        for (Layout& layout : layoutsAt(canvas, tables, box.width, points)) {
            const bool narrow = std::all_of(layout.groups.begin(), layout.groups.end(),
                                            [&](const GroupPlace& g) { return g.x + g.width <= box.width + 1e-6; });
            if (!narrow) {
                last = layout;  // a table wider than the box even alone
                continue;
            }
            const double score = points - bandCost * static_cast<double>(layout.bandHeights.size() - 1);
            if (layout.height <= box.height && (!best || score > bestScore)) {
                bestScore = score;
                best = layout;
            }
            const std::size_t shown = bandsShown(layout, box.height, noteHeight);
            std::size_t rows = 0;
            for (const GroupPlace& g : layout.groups) rows += static_cast<std::size_t>(g.band) < shown ? g.rows : 0;
            if (!fullest || rows > mostRows) {
                mostRows = rows;
                fullest = std::move(layout);
            }
        }
    }
    return best ? *best : fullest ? *fullest : *last;
}

}  // namespace

std::vector<TableBlock> stationTables(const std::vector<bench::NamedRod>& rods, bench::Units units) {
    std::vector<TableBlock> tables;
    if (units != bench::Units::in) tables.push_back(stationBlock(rods, bench::comparisonRows(rods, 5), bench::millimetres, "mm", cmPosition, "5 cm"));
    if (units != bench::Units::mm)
        tables.push_back(stationBlock(rods, bench::comparisonRowsInInches(rods, 5), reportInches, "in", inchPosition, "5 in"));
    for (std::size_t r = 0; r < rods.size(); ++r) tables.push_back(guideBlock(rods[r], r, rods.size()));
    return tables;
}

void drawTables(Canvas& canvas, const Box& box, const std::vector<TableBlock>& tables) {
    if (tables.empty()) return;
    const double noteHeight = 2 * canvas.lineHeight(style::noteFont) + 1;
    const Layout layout = chooseLayout(canvas, box, tables, noteHeight);
    const Font titleFont{layout.font.points + 1, true};
    std::vector<Measured> measured;
    for (const TableBlock& t : tables) measured.push_back(measure(canvas, t, layout.font, titleFont));
    std::vector<double> bandTops{box.y};
    for (const double band : layout.bandHeights) bandTops.push_back(bandTops.back() + band + bandGap);
    const std::size_t shown = bandsShown(layout, box.height, noteHeight);
    for (const GroupPlace& place : layout.groups) {
        if (static_cast<std::size_t>(place.band) >= shown) continue;
        const double x = box.x + place.x, top = bandTops[static_cast<std::size_t>(place.band)] + place.top;
        const TableBlock& table = tables[place.table];
        if (place.titled) canvas.text(x, top, place.firstRow == 0 ? table.title : table.title + " (suite)", titleFont);
        drawGroup(canvas, x, top + layout.titleHeight, table, measured[place.table], place, layout.font,
                  layout.rowHeight);
    }
    if (shown < layout.bandHeights.size()) {
        const double top = bandTops[shown] + 1 - (shown == 0 ? 0 : bandGap);
        canvas.wrappedText(box.x, top, box.width, leftOffNote(tables, layout, shown), style::noteFont, style::inkGrey);
    }
}

double tablesHeight(Canvas& canvas, double width, const std::vector<TableBlock>& tables, double points) {
    double lowest = 0;
    for (const Layout& layout : layoutsAt(canvas, tables, width, points))
        if (lowest == 0 || layout.height < lowest) lowest = layout.height;
    return lowest;
}

}  // namespace kalmor::report
