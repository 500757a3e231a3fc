#include "tools/kalmor-calc/ComparisonOutput.h"

#include <functional>

#include "bench/PrintedLength.h"
#include "platform/Cp850.h"
#include "output/ShownText.h"
#include "output/Json.h"
#include "output/Table.h"

namespace kalmor::calc {
namespace {

using namespace bench;

// One column of the table: its title, its CSV name, and the value of a row
// ("" where there is none).
struct Column {
    std::string title;
    std::string csvName;
    std::function<std::string(const ComparisonRow&)> value;
};

struct UnitColumns {
    const char* name;  // "mm" or "in"
    const char* key;   // "Mm" or "In"
    PrintedUnit unit;
};

std::vector<UnitColumns> unitsOf(Units units) {
    std::vector<UnitColumns> result;
    if (units != Units::in) result.push_back({"mm", "Mm", millimetres});
    if (units != Units::mm) result.push_back({"in", "In", inches});
    return result;
}

std::vector<Column> diameterColumns(std::size_t rodIndex, Units units) {
    const std::string number = std::to_string(rodIndex + 1);
    std::vector<Column> columns;
    for (const UnitColumns& u : unitsOf(units))
        columns.push_back({"d" + number + " " + u.name, std::string("diameter_") + u.name + "_" + number,
                           [rodIndex, unit = u.unit](const ComparisonRow& row) {
                               const auto& d = row.diameters[rodIndex];
                               return d ? printedLength(*d, unit) : std::string();
                           }});
    if (rodIndex == 0) return columns;
    for (const UnitColumns& u : unitsOf(units))
        columns.push_back({"d" + number + "-d1 " + u.name, std::string("difference_") + u.name + "_" + number,
                           [rodIndex, unit = u.unit](const ComparisonRow& row) {
                               const auto& a = row.diameters[0];
                               const auto& b = row.diameters[rodIndex];
                               return a && b ? printedDifference(*a, *b, unit) : std::string();
                           }});
    return columns;
}

std::string positionCm(const ComparisonRow& row) { return printedLength(row.positionCm, {toCentimetres, 0}); }
std::string positionIn(const ComparisonRow& row) { return printedLength(row.positionCm, {toInches, 2}); }

std::vector<Column> columnsFor(std::size_t rodCount, Units units) {
    std::vector<Column> columns{{"pos cm", "position_cm", positionCm}};
    if (units != Units::mm) columns.push_back({"pos in", "position_in", positionIn});
    for (std::size_t i = 0; i < rodCount; ++i) {
        auto more = diameterColumns(i, units);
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

// Per unit, the diameters of the rods and their differences to the first, null
// where a rod has none.
output::Json unitArrays(const ComparisonRow& row, const UnitColumns& u) {
    output::Json diameters = output::Json::array(), differences = output::Json::array();
    for (const auto& d : row.diameters) {
        diameters.push_back(d ? output::jsonNumber(printedLength(*d, u.unit)) : nullptr);
        differences.push_back(d && row.diameters[0] ? output::jsonNumber(printedDifference(*row.diameters[0], *d, u.unit))
                                                    : nullptr);
    }
    return {{std::string("diameter") + u.key, diameters}, {std::string("difference") + u.key, differences}};
}

void writeJson(std::ostream& out, const std::vector<NamedRod>& rods, const std::vector<ComparisonRow>& rows, Units units) {
    output::Json document = output::jsonDocument();
    output::Json& designs = document["designs"] = output::Json::array();
    for (const NamedRod& rod : rods)
        designs.push_back({{"file", rod.fileName}, {"rodName", utf8FromCp850(rod.design.rodName)},
                           {"rodLengthCm", rod.design.rodLength}});
    output::Json& stations = document["stations"] = output::Json::array();
    for (const ComparisonRow& row : rows) {
        output::Json station{{"positionCm", output::jsonNumber(positionCm(row))}};
        if (units != Units::mm) station["positionIn"] = output::jsonNumber(positionIn(row));
        for (const UnitColumns& u : unitsOf(units)) station.update(unitArrays(row, u));
        stations.push_back(std::move(station));
    }
    out << output::jsonText(document);
}

}  // namespace

void writeComparison(std::ostream& out, const std::vector<NamedRod>& rods, const std::vector<ComparisonRow>& rows,
                     Units units, Format format) {
    switch (format) {
        case Format::text: writeText(out, rods, rows, columnsFor(rods.size(), units)); break;
        case Format::csv: output::writeCsvTable(out, comparisonTable(rows, columnsFor(rods.size(), units), false)); break;
        case Format::json: writeJson(out, rods, rows, units); break;
    }
}

}  // namespace kalmor::calc
