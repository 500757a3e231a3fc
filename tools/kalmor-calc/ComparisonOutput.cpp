#include "tools/kalmor-calc/ComparisonOutput.h"

#include <functional>

#include "bench/PrintedLength.h"
#include "platform/Cp850.h"
#include "tools/kalmor-calc/ShownText.h"
#include "tools/kalmor-calc/StationTable.h"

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
    PrintedUnit unit;
};

std::vector<UnitColumns> unitsOf(Units units) {
    std::vector<UnitColumns> result;
    if (units != Units::in) result.push_back({"mm", millimetres});
    if (units != Units::mm) result.push_back({"in", inches});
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

std::string padLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

void writeText(std::ostream& out, const std::vector<NamedRod>& rods, const std::vector<ComparisonRow>& rows,
               const std::vector<Column>& columns) {
    out << "Comparaison de " << rods.size() << " cannes, écarts à la première\n";
    for (std::size_t i = 0; i < rods.size(); ++i)
        out << "  d" << i + 1 << " : " << rods[i].fileName << ", " << shownText(rods[i].design.rodName) << ", "
            << rods[i].design.rodLength << " cm\n";
    out << "\n";
    constexpr std::size_t width = 10;
    for (const Column& column : columns) out << padLeft(column.title, width);
    out << "\n";
    for (const ComparisonRow& row : rows) {
        for (const Column& column : columns) {
            const std::string value = column.value(row);
            out << padLeft(value.empty() ? "-" : value, width);
        }
        out << "\n";
    }
}

void writeCsv(std::ostream& out, const std::vector<ComparisonRow>& rows, const std::vector<Column>& columns) {
    for (std::size_t c = 0; c < columns.size(); ++c) out << (c ? "," : "") << columns[c].csvName;
    out << "\n";
    for (const ComparisonRow& row : rows) {
        for (std::size_t c = 0; c < columns.size(); ++c) out << (c ? "," : "") << withoutPlus(columns[c].value(row));
        out << "\n";
    }
}

void writeJsonArray(std::ostream& out, const std::vector<std::string>& values) {
    out << "[";
    for (std::size_t i = 0; i < values.size(); ++i) out << (i ? ", " : "") << (values[i].empty() ? "null" : withoutPlus(values[i]));
    out << "]";
}

void writeJson(std::ostream& out, const std::vector<NamedRod>& rods, const std::vector<ComparisonRow>& rows, Units units) {
    out << "{\n  \"designs\": [";
    for (std::size_t i = 0; i < rods.size(); ++i)
        out << (i ? ",\n    " : "\n    ") << "{\"file\": " << jsonString(rods[i].fileName)
            << ", \"rodName\": " << jsonString(utf8FromCp850(rods[i].design.rodName))
            << ", \"rodLength\": " << rods[i].design.rodLength << "}";
    out << "\n  ],\n  \"stations\": [";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ComparisonRow& row = rows[r];
        out << (r ? ",\n    " : "\n    ") << "{\"position_cm\": " << positionCm(row);
        if (units != Units::mm) out << ", \"position_in\": " << positionIn(row);
        for (const UnitColumns& u : unitsOf(units)) {
            std::vector<std::string> diameters, differences;
            for (std::size_t i = 0; i < rods.size(); ++i) {
                const auto& d = row.diameters[i];
                diameters.push_back(d ? printedLength(*d, u.unit) : "");
                differences.push_back(d && row.diameters[0] ? printedDifference(*row.diameters[0], *d, u.unit) : "");
            }
            out << ", \"diameter_" << u.name << "\": ";
            writeJsonArray(out, diameters);
            out << ", \"difference_" << u.name << "\": ";
            writeJsonArray(out, differences);
        }
        out << "}";
    }
    out << "\n  ]\n}\n";
}

}  // namespace

void writeComparison(std::ostream& out, const std::vector<NamedRod>& rods, const std::vector<ComparisonRow>& rows,
                     Units units, Format format) {
    switch (format) {
        case Format::text: writeText(out, rods, rows, columnsFor(rods.size(), units)); break;
        case Format::csv: writeCsv(out, rows, columnsFor(rods.size(), units)); break;
        case Format::json: writeJson(out, rods, rows, units); break;
    }
}

}  // namespace kalmor::calc
