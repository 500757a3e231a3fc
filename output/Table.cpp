#include "output/Table.h"

#include <algorithm>

#include "output/Csv.h"
#include "output/TextCells.h"

namespace kalmor::output {
namespace {

std::string shown(const Cell& cell, const TextLayout& layout) { return cell.text.empty() ? layout.empty : cell.text; }

std::string aligned(const std::string& text, Align align, std::size_t width) {
    return align == Align::left ? padRight(text, width) : padLeft(text, width);
}

std::vector<std::size_t> widthsOf(const Table& table, const TextLayout& layout) {
    std::vector<std::size_t> widths;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        std::size_t width = layout.width;
        if (width == 0) {
            width = characterCount(table.columns[c].title);
            for (const auto& row : table.rows) width = std::max(width, characterCount(shown(row[c], layout)));
        }
        widths.push_back(width);
    }
    return widths;
}

}  // namespace

Cell numberCell(const std::string& printed) { return {printed, jsonNumber(printed)}; }
Cell textCell(const std::string& text) { return {text, text}; }
Cell emptyCell() { return {"", nullptr}; }

void writeTextTable(std::ostream& out, const Table& table, const TextLayout& layout) {
    const std::vector<std::size_t> widths = widthsOf(table, layout);
    const std::string gap = layout.width == 0 ? layout.gap : "";
    const auto writeLine = [&](auto textOf) {
        std::string line;  // written whole, the stream called once for it
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            line.append(c ? gap : "").append(aligned(textOf(c), table.columns[c].align, widths[c]));
        if (layout.width == 0) line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    };
    writeLine([&](std::size_t c) { return table.columns[c].title; });
    for (const auto& row : table.rows) writeLine([&](std::size_t c) { return shown(row[c], layout); });
}

void writeCsvHeader(std::ostream& out, const Table& table, const std::vector<std::string>& leadNames) {
    std::vector<std::string> names = leadNames;
    for (const Column& column : table.columns) names.push_back(column.csvName);
    writeCsvRecord(out, names);
}

void writeCsvRows(std::ostream& out, const Table& table, const std::vector<std::string>& lead) {
    std::vector<std::string> fields;
    for (const auto& row : table.rows) {
        fields = lead;
        for (const Cell& cell : row) fields.push_back(cell.text);
        writeCsvRecord(out, fields);
    }
}

void writeCsvTable(std::ostream& out, const Table& table, const std::vector<std::string>& leadNames,
                   const std::vector<std::string>& lead) {
    writeCsvHeader(out, table, leadNames);
    writeCsvRows(out, table, lead);
}

Json jsonRows(const Table& table) {
    Json rows = Json::array();
    for (const auto& row : table.rows) {
        Json object = Json::object();
        for (std::size_t c = 0; c < table.columns.size(); ++c) object[table.columns[c].jsonKey] = row[c].value;
        rows.push_back(std::move(object));
    }
    return rows;
}

}  // namespace kalmor::output
