#include "tools/kalmor-calc/SummaryOutput.h"

#include <algorithm>

#include "tools/kalmor-calc/OutputText.h"
#include "tools/kalmor-calc/ShownText.h"
#include "tools/kalmor-calc/StationTable.h"

namespace kalmor::calc {
namespace {

using namespace bench;

void writeCsv(std::ostream& out, const std::vector<SummaryEntry>& entries, const std::vector<SummaryColumn>& shown) {
    for (const SummaryColumn& column : shown) out << column.name << ",";
    out << "error\n";
    for (const SummaryEntry& entry : entries) {
        for (const SummaryColumn& column : shown) out << csvField(summaryCell(column, entry).text) << ",";
        out << csvField(entry.failure) << "\n";
    }
}

void writeJson(std::ostream& out, const std::vector<SummaryEntry>& entries, const std::vector<SummaryColumn>& shown) {
    out << "[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SummaryEntry& entry = entries[i];
        out << (i ? ",\n  {" : "\n  {") << "\"file\": " << jsonString(entry.file);
        if (!entry.failure.empty()) {
            out << ", \"error\": " << jsonString(entry.failure) << "}";
            continue;
        }
        for (const SummaryColumn& column : shown) {
            if (std::string(column.name) == "file") continue;
            const SummaryCell cell = column.value(entry);
            out << ", \"" << column.name << "\": ";
            if (cell.text.empty()) out << "null";
            else out << (cell.isNumber ? cell.text : jsonString(cell.text));
        }
        out << "}";
    }
    out << "\n]\n";
}

void writeText(std::ostream& out, const std::vector<SummaryEntry>& entries, const std::vector<SummaryColumn>& shown) {
    std::vector<std::size_t> widths;
    for (const SummaryColumn& column : shown) {
        std::size_t width = characterCount(column.title);
        for (const SummaryEntry& entry : entries)
            width = std::max(width, characterCount(withControlsEscaped(summaryCell(column, entry).text)));
        widths.push_back(width);
    }
    const auto line = [&](auto textOf) {
        std::string row;
        for (std::size_t c = 0; c < shown.size(); ++c) {
            const std::string text = textOf(shown[c]);
            if (c) row += "  ";
            row += shown[c].align == Align::left ? padRight(text, widths[c]) : padLeft(text, widths[c]);
        }
        out << row.substr(0, row.find_last_not_of(' ') + 1) << "\n";
    };
    line([](const SummaryColumn& column) { return std::string(column.title); });
    for (const SummaryEntry& entry : entries) {
        if (!entry.failure.empty()) {
            out << padRight(entry.file, widths[0]) << "  " << entry.failure << "\n";
            continue;
        }
        line([&](const SummaryColumn& column) {
            const std::string text = withControlsEscaped(column.value(entry).text);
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
