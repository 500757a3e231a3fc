#include "tools/kalmor-calc/SummaryOutput.h"

#include <algorithm>

#include "output/TextCells.h"
#include "output/ShownText.h"
#include "output/Csv.h"
#include "output/Json.h"

namespace kalmor::calc {
namespace {

using namespace bench;

void writeCsv(std::ostream& out, const std::vector<SummaryEntry>& entries, const std::vector<SummaryColumn>& shown) {
    std::vector<std::string> fields;
    for (const SummaryColumn& column : shown) fields.push_back(column.name);
    fields.push_back("error");
    output::writeCsvRecord(out, fields);
    for (const SummaryEntry& entry : entries) {
        fields.clear();
        for (const SummaryColumn& column : shown) fields.push_back(output::withControlsEscaped(summaryCell(column, entry).text));
        fields.push_back(entry.failure);
        output::writeCsvRecord(out, fields);
    }
}

output::Json cellJson(const SummaryCell& cell) {
    if (cell.text.empty()) return nullptr;
    return cell.isNumber ? output::jsonNumber(cell.text) : output::Json(cell.text);
}

void writeJson(std::ostream& out, const std::vector<SummaryEntry>& entries, const std::vector<SummaryColumn>& shown) {
    output::Json all = output::Json::array();
    for (const SummaryEntry& entry : entries) {
        output::Json object = output::jsonDocument();
        object["file"] = entry.file;
        if (!entry.failure.empty()) {
            object["error"] = entry.failure;
        } else {
            for (const SummaryColumn& column : shown)
                if (std::string(column.name) != "file") object[column.jsonKey] = cellJson(column.value(entry));
        }
        all.push_back(std::move(object));
    }
    out << output::jsonText(all);
}

void writeText(std::ostream& out, const std::vector<SummaryEntry>& entries, const std::vector<SummaryColumn>& shown) {
    std::vector<std::size_t> widths;
    for (const SummaryColumn& column : shown) {
        std::size_t width = output::characterCount(column.title);
        for (const SummaryEntry& entry : entries)
            width = std::max(width, output::characterCount(output::withControlsEscaped(summaryCell(column, entry).text)));
        widths.push_back(width);
    }
    const auto line = [&](auto textOf) {
        std::string row;
        for (std::size_t c = 0; c < shown.size(); ++c) {
            const std::string text = textOf(shown[c]);
            if (c) row += "  ";
            row += shown[c].align == Align::left ? output::padRight(text, widths[c]) : output::padLeft(text, widths[c]);
        }
        out << row.substr(0, row.find_last_not_of(' ') + 1) << "\n";
    };
    line([](const SummaryColumn& column) { return std::string(column.title); });
    for (const SummaryEntry& entry : entries) {
        if (!entry.failure.empty()) {
            out << output::padRight(output::withControlsEscaped(entry.file), widths[0]) << "  " << entry.failure << "\n";
            continue;
        }
        line([&](const SummaryColumn& column) {
            const std::string text = output::withControlsEscaped(column.value(entry).text);
            return text.empty() ? std::string("-") : text;
        });
    }
}

}  // namespace

void writeSummary(std::ostream& out, const std::vector<SummaryEntry>& entries, Units units, Format format) {
    const std::vector<SummaryColumn> shown = summaryColumns(units);
    switch (format) {
        case Format::csv: writeCsv(out, entries, shown); break;
        case Format::json: writeJson(out, entries, shown); break;
        case Format::text: writeText(out, entries, shown); break;
    }
}

}  // namespace kalmor::calc
