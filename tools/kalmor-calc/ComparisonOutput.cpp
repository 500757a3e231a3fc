#include "tools/kalmor-calc/ComparisonOutput.h"

#include <functional>

#include "bench/PrintedLength.h"
#include "output/ShownText.h"
#include "output/Json.h"
#include "output/Table.h"
#include "results/ComparisonJson.h"

namespace kalmor::calc {
namespace {

using namespace bench;

// One column of the table: its title, its CSV name (a rod's names the rod's
// file, as typed, its control characters escaped), and the value of a row
// ("" where there is none).
struct Column {
    std::string title;
    std::string csvName;
    std::function<std::string(const ComparisonRow&)> value;
};

std::vector<Column> diameterColumns(std::size_t rodIndex, const std::string& fileName, Units units) {
    const std::string number = std::to_string(rodIndex + 1);
    const std::string ofFile = "_" + number + " (" + output::withControlsEscaped(fileName) + ")";
    std::vector<Column> columns;
    for (const NamedUnit& u : shownUnitsOf(units))
        columns.push_back({"d" + number + " " + u.name, std::string("diameter_") + u.name + ofFile,
                           [rodIndex, unit = u.unit](const ComparisonRow& row) {
                               const auto& d = row.diameters[rodIndex];
                               return d ? printedLength(*d, unit) : std::string();
                           }});
    if (rodIndex == 0) return columns;
    for (const NamedUnit& u : shownUnitsOf(units))
        columns.push_back({"d" + number + "-d1 " + u.name, std::string("difference_") + u.name + ofFile,
                           [rodIndex, unit = u.unit](const ComparisonRow& row) {
                               const auto& a = row.diameters[0];
                               const auto& b = row.diameters[rodIndex];
                               return a && b ? printedDifference(*a, *b, unit) : std::string();
                           }});
    return columns;
}

std::vector<Column> columnsFor(const std::vector<NamedRod>& rods, Units units) {
    std::vector<Column> columns{{"pos cm", "position_cm", results::comparedPositionCm}};
    if (units != Units::mm) columns.push_back({"pos in", "position_in", results::comparedPositionIn});
    for (std::size_t i = 0; i < rods.size(); ++i) {
        auto more = diameterColumns(i, rods[i].fileName, units);
        columns.insert(columns.end(), more.begin(), more.end());
    }
    return columns;
}

std::string withoutPlus(std::string number) {
    if (!number.empty() && number.front() == '+') number.erase(0, 1);
    return number;
}

// The table of the rows; CSV writes a difference without its plus sign.
output::Table comparisonTable(const std::vector<ComparisonRow>& rows, const std::vector<Column>& columns, bool plusSigns) {
    output::Table table;
    for (const Column& column : columns) table.columns.push_back({column.title, column.csvName, column.csvName});
    for (const ComparisonRow& row : rows) {
        std::vector<output::Cell> cells;
        for (const Column& column : columns) {
            const std::string value = column.value(row);
            cells.push_back(output::numberCell(plusSigns ? value : withoutPlus(value)));
        }
        table.rows.push_back(std::move(cells));
    }
    return table;
}

void writeText(std::ostream& out, const std::vector<NamedRod>& rods, const std::vector<ComparisonRow>& rows,
               const std::vector<Column>& columns) {
    out << "Comparaison de " << rods.size() << " cannes, écarts à la première\n";
    for (std::size_t i = 0; i < rods.size(); ++i)
        out << "  d" << i + 1 << " : " << output::withControlsEscaped(rods[i].fileName) << ", "
            << output::shownText(rods[i].design.rodName) << ", "
            << rods[i].design.rodLength << " cm\n";
    out << "\n";
    output::writeTextTable(out, comparisonTable(rows, columns, true), {10});
}

}  // namespace

void writeComparison(std::ostream& out, const std::vector<NamedRod>& rods, const std::vector<ComparisonRow>& rows,
                     Units units, Format format) {
    switch (format) {
        case Format::text: writeText(out, rods, rows, columnsFor(rods, units)); break;
        case Format::csv: output::writeCsvTable(out, comparisonTable(rows, columnsFor(rods, units), false)); break;
        case Format::json: out << output::jsonText(results::comparisonJson(rods, rows, units)); break;
    }
}

}  // namespace kalmor::calc
