#pragma once
#include <optional>
#include <string>
#include <vector>

#include "bench/Comparison.h"
#include "core/calc/DesignAction.h"
#include "bench/ShownUnits.h"
#include "report/ReportFormat.h"
#include "report/Canvas.h"
#include "report/Plot.h"

namespace kalmor::report {

// A table of the sheet: a title, column heads and rows of texts (UTF-8).
struct TableBlock {
    std::string title;
    std::vector<std::string> heads;
    std::vector<std::vector<std::string>> rows;
    bool stations = false;  // a table of stations (not of guides)
};

// The tables of the bench: the stations every 5 cm and every 5 in (one
// design: diameter and form setting; several: a diameter per design and the
// difference of each to the first), then the guides of each design.
std::vector<TableBlock> stationTables(const std::vector<bench::NamedRod>& rods, bench::Units units);

// The rod maker's measures of each design that has them (Common Cents, the
// finished rod's first mode, its swing weight); none when no design has them.
std::optional<TableBlock> measuresTable(const std::vector<StaticTest>& tests);

// Draws the tables side by side in the box, each broken into as many columns
// as its rows need, in the largest type (7 pt at most, 4 at least) that lets
// them all fit; where one row of tables is not wide enough, the next tables
// (or the next columns of a table) go on in rows below. Rows of tables that do
// not fit even so are left off, with a note saying where to find them.
void drawTables(Canvas& canvas, const Box& box, const std::vector<TableBlock>& tables);

// The least height the tables take in a type, on a width.
double tablesHeight(Canvas& canvas, double width, const std::vector<TableBlock>& tables, double points);

}  // namespace kalmor::report
