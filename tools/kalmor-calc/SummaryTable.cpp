#include "tools/kalmor-calc/SummaryTable.h"

#include <algorithm>
#include <optional>

#include "core/numbers/Numbers.h"
#include "platform/Cp850.h"
#include "tools/kalmor-calc/FiguresText.h"
#include "tools/kalmor-calc/OutputText.h"
#include "tools/kalmor-calc/PrintedLength.h"
#include "tools/kalmor-calc/ShownText.h"
#include "tools/kalmor-calc/StationTable.h"

namespace kalmor::calc {
namespace {

// A value of a column: the text shown (empty when there is none), the value it
// sorts by when that is not its text, and whether JSON takes it as a number.
struct Cell {
    std::string text;
    std::optional<long double> key;
    bool isNumber = false;
};

enum class Align { left, right };
enum class Shown { always, metric, imperial };

struct SummaryColumn {
    const char* name;
    const char* title;
    Align align;
    Shown shown;
    Cell (*value)(const SummaryEntry&);
};

Cell numberCell(long double value, int decimals) { return {fixed(value, decimals), value, true}; }

std::string feetAndInches(int centimetres) {
    const long inches = static_cast<long>(roundHalfEven(centimetres / centimetresPerInch));
    return std::to_string(inches / 12) + " ft " + std::to_string(inches % 12) + " in";
}

// The share of the bend made in one third under the third load, in per cent.
Cell bendCell(const SummaryEntry& e, std::size_t third) {
    return e.action ? numberCell(e.action->bendShares[third] * 100, 0) : Cell{};
}

float tip(const SummaryEntry& e) { return e.design.taperProfile[0]; }
float butt(const SummaryEntry& e) { return e.design.taperProfile[e.design.rodLength]; }

const SummaryColumn columns[] = {
    {"file", "fichier", Align::left, Shown::always, [](const SummaryEntry& e) { return Cell{e.file, {}}; }},
    {"name", "nom", Align::left, Shown::always,
     [](const SummaryEntry& e) { return Cell{utf8FromCp850(e.design.rodName), {}}; }},
    {"length_cm", "cm", Align::right, Shown::always,
     [](const SummaryEntry& e) { return numberCell(e.design.rodLength, 0); }},
    {"length_ft_in", "ft-in", Align::right, Shown::always,
     [](const SummaryEntry& e) { return Cell{feetAndInches(e.design.rodLength), e.design.rodLength}; }},
    {"line_class", "soie", Align::right, Shown::always,
     [](const SummaryEntry& e) { return e.figures.lineClass ? numberCell(*e.figures.lineClass, 0) : Cell{}; }},
    {"weight_g", "g", Align::right, Shown::always,
     [](const SummaryEntry& e) { return numberCell(e.figures.blankWeight, 1); }},
    {"weight_oz", "oz", Align::right, Shown::always,
     [](const SummaryEntry& e) { return numberCell(e.figures.blankWeightOunces, 2); }},
    {"tip_mm", "scion mm", Align::right, Shown::metric,
     [](const SummaryEntry& e) { return numberCell(tip(e) * 10.0L, 2); }},
    {"tip_in", "scion in", Align::right, Shown::imperial,
     [](const SummaryEntry& e) { return numberCell(tip(e) / centimetresPerInch, 4); }},
    {"butt_mm", "talon mm", Align::right, Shown::metric,
     [](const SummaryEntry& e) { return numberCell(butt(e) * 10.0L, 2); }},
    {"butt_in", "talon in", Align::right, Shown::imperial,
     [](const SummaryEntry& e) { return numberCell(butt(e) / centimetresPerInch, 4); }},
    {"ferrule", "virole", Align::right, Shown::always,
     [](const SummaryEntry& e) {
         const auto& ferrule = e.figures.ferrule;
         return ferrule ? Cell{ferruleSizeText(ferrule->sixtyFourths), ferrule->sixtyFourths} : Cell{};
     }},
    {"third_load_g", "tiers g", Align::right, Shown::always,
     [](const SummaryEntry& e) { return e.action ? numberCell(e.action->thirdLoad, 2) : Cell{}; }},
    {"action_tip_pct", "pointe %", Align::right, Shown::always, [](const SummaryEntry& e) { return bendCell(e, 0); }},
    {"action_middle_pct", "milieu %", Align::right, Shown::always, [](const SummaryEntry& e) { return bendCell(e, 1); }},
    {"action_butt_pct", "talon %", Align::right, Shown::always, [](const SummaryEntry& e) { return bendCell(e, 2); }},
};

bool isShown(const SummaryColumn& column, Units units) {
    switch (column.shown) {
        case Shown::metric: return units != Units::in;
        case Shown::imperial: return units != Units::mm;
        case Shown::always: break;
    }
    return true;
}

Cell cellOf(const SummaryColumn& column, const SummaryEntry& entry) {
    const bool isFile = std::string(column.name) == "file";
    return entry.failure.empty() || isFile ? column.value(entry) : Cell{};
}

void writeCsv(std::ostream& out, const std::vector<SummaryEntry>& entries, const std::vector<SummaryColumn>& shown) {
    for (const SummaryColumn& column : shown) out << column.name << ",";
    out << "error\n";
    for (const SummaryEntry& entry : entries) {
        for (const SummaryColumn& column : shown) out << csvField(cellOf(column, entry).text) << ",";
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
            const Cell cell = column.value(entry);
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
            width = std::max(width, characterCount(withControlsEscaped(cellOf(column, entry).text)));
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

const SummaryColumn* columnNamed(const std::string& name) {
    for (const SummaryColumn& column : columns)
        if (name == column.name) return &column;
    return nullptr;
}

}  // namespace

void checkSummaryColumn(const std::string& name) {
    if (columnNamed(name)) return;
    std::string known;
    for (const SummaryColumn& column : columns) known += (known.empty() ? "" : ", ") + std::string(column.name);
    throw UsageError("colonne inconnue pour --sort : " + name + " (" + known + ")");
}

void sortSummary(std::vector<SummaryEntry>& entries, const std::string& name) {
    checkSummaryColumn(name);
    const SummaryColumn* column = columnNamed(name);
    std::stable_sort(entries.begin(), entries.end(), [&](const SummaryEntry& a, const SummaryEntry& b) {
        const Cell first = cellOf(*column, a), second = cellOf(*column, b);
        if (first.text.empty() || second.text.empty()) return !first.text.empty() && second.text.empty();
        if (first.key && second.key) return *first.key < *second.key;
        return first.text < second.text;
    });
}

void writeSummary(std::ostream& out, const std::vector<SummaryEntry>& entries, Units units, Format format) {
    std::vector<SummaryColumn> shown;
    for (const SummaryColumn& column : columns)
        if (isShown(column, units)) shown.push_back(column);
    switch (format) {
        case Format::csv: writeCsv(out, entries, shown); break;
        case Format::json: writeJson(out, entries, shown); break;
        case Format::text: writeText(out, entries, shown); break;
    }
}

}  // namespace kalmor::calc
