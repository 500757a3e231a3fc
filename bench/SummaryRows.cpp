#include "bench/SummaryRows.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "bench/BenchError.h"
#include "bench/DesignFiles.h"
#include "core/calc/TaperComputation.h"
#include "core/design/FerruleSize.h"
#include "core/errors/ErrorMessages.h"
#include "core/errors/ProgramError.h"
#include "core/numbers/DecimalText.h"
#include "core/numbers/Numbers.h"
#include "core/numbers/Units.h"
#include "platform/Cp850.h"
#include "platform/RuntimeError.h"

namespace kalmor::bench {
namespace {

SummaryCell numberCell(long double value, int decimals) { return {fixedDecimals(value, decimals), value, true}; }

// The share of the bend made in one third under the third load, in per cent.
// The class, or past which end of the table the line falls (sorted beyond it).
SummaryCell lineClassCell(const DesignFigures& figures) {
    if (figures.lineClass) return numberCell(*figures.lineClass, 0);
    if (figures.lineClassRange == ClassRange::above) return {">12", 13, false};
    if (figures.lineClassRange == ClassRange::below) return {"<1", 0, false};
    return {};
}

SummaryCell bendCell(const SummaryEntry& e, std::size_t third) {
    return e.action ? numberCell(e.action->bendShares[third] * 100, 0) : SummaryCell{};
}

// A Common Cents measure, when the design has one.
template <class Of>
SummaryCell centsCell(const SummaryEntry& e, Of of, int decimals) {
    if (!e.measures || !e.measures->commonCents) return {};
    const std::optional<double> value = of(*e.measures->commonCents);
    return value ? numberCell(*value, decimals) : SummaryCell{};
}

float tip(const SummaryEntry& e) { return e.design.taperProfile[0]; }
float butt(const SummaryEntry& e) { return e.design.taperProfile[e.design.rodLength]; }

const SummaryColumn columns[] = {
    {"file", "file", "fichier", Align::left, Shown::always, [](const SummaryEntry& e) { return SummaryCell{e.file, {}}; }},
    {"name", "rodName", "nom", Align::left, Shown::always,
     [](const SummaryEntry& e) { return SummaryCell{utf8FromCp850(e.design.rodName), {}}; }},
    {"length_cm", "rodLengthCm", "cm", Align::right, Shown::always,
     [](const SummaryEntry& e) { return numberCell(e.design.rodLength, 0); }},
    {"length_ft_in", "lengthFtIn", "ft-in", Align::right, Shown::always,
     [](const SummaryEntry& e) { return SummaryCell{feetAndInches(e.design.rodLength), e.design.rodLength}; }},
    {"line_class", "lineClass", "soie", Align::right, Shown::always,
     [](const SummaryEntry& e) { return lineClassCell(e.figures); }},
    {"weight_g", "blankWeightG", "g", Align::right, Shown::always,
     [](const SummaryEntry& e) { return numberCell(e.figures.blankWeight, 1); }},
    {"weight_oz", "blankWeightOz", "oz", Align::right, Shown::always,
     [](const SummaryEntry& e) { return numberCell(e.figures.blankWeightOunces, 2); }},
    {"tip_mm", "tipMm", "scion mm", Align::right, Shown::metric,
     [](const SummaryEntry& e) { return numberCell(tip(e) * 10.0L, 2); }},
    {"tip_in", "tipIn", "scion in", Align::right, Shown::imperial,
     [](const SummaryEntry& e) { return numberCell(tip(e) / centimetresPerInch, 4); }},
    {"butt_mm", "buttMm", "talon mm", Align::right, Shown::metric,
     [](const SummaryEntry& e) { return numberCell(butt(e) * 10.0L, 2); }},
    {"butt_in", "buttIn", "talon in", Align::right, Shown::imperial,
     [](const SummaryEntry& e) { return numberCell(butt(e) / centimetresPerInch, 4); }},
    {"ferrule", "ferruleSizeIn", "virole", Align::right, Shown::always,
     [](const SummaryEntry& e) {
         const auto& ferrule = e.figures.ferrule;
         return ferrule ? SummaryCell{ferruleSizeText(ferrule->sixtyFourths), ferrule->sixtyFourths} : SummaryCell{};
     }},
    {"third_load_g", "thirdLoadG", "tiers g", Align::right, Shown::always,
     [](const SummaryEntry& e) { return e.action ? numberCell(e.action->thirdLoad, 2) : SummaryCell{}; }},
    {"action_tip_pct", "actionTipPct", "pointe %", Align::right, Shown::always, [](const SummaryEntry& e) { return bendCell(e, 0); }},
    {"action_middle_pct", "actionMiddlePct", "milieu %", Align::right, Shown::always, [](const SummaryEntry& e) { return bendCell(e, 1); }},
    {"action_butt_pct", "actionButtPct", "talon %", Align::right, Shown::always, [](const SummaryEntry& e) { return bendCell(e, 2); }},
    {"ern", "ern", "ERN", Align::right, Shown::always,
     [](const SummaryEntry& e) { return centsCell(e, [](const auto& cc) { return std::optional<double>(cc.ern); }, 1); }},
    {"aa_deg", "aaDeg", "AA °", Align::right, Shown::always,
     [](const SummaryEntry& e) { return centsCell(e, [](const auto& cc) { return std::optional<double>(cc.actionAngle); }, 1); }},
    {"pr", "pr", "PR", Align::right, Shown::always,
     [](const SummaryEntry& e) { return centsCell(e, [](const auto& cc) { return cc.powerReservoir; }, 1); }},
    {"f1_cpm", "f1Cpm", "f1 c/min", Align::right, Shown::always,
     [](const SummaryEntry& e) {
         return e.measures ? numberCell(e.measures->modes.finished.first * measures::secondsPerMinute, 0) : SummaryCell{};
     }},
    {"swing_weight_g_cm2", "swingWeightGcm2", "inertie g.cm2", Align::right, Shown::always,
     [](const SummaryEntry& e) { return e.measures ? numberCell(e.measures->mass.swingWeight, 0) : SummaryCell{}; }},
};

bool isShown(const SummaryColumn& column, Units units) {
    switch (column.shown) {
        case Shown::metric: return units != Units::in;
        case Shown::imperial: return units != Units::mm;
        case Shown::always: break;
    }
    return true;
}

}  // namespace

SummaryCell summaryCell(const SummaryColumn& column, const SummaryEntry& entry) {
    const bool isFile = std::string(column.name) == "file";
    return entry.failure.empty() || isFile ? column.value(entry) : SummaryCell{};
}

namespace {

const SummaryColumn* columnNamed(const std::string& name) {
    for (const SummaryColumn& column : columns)
        if (name == column.name) return &column;
    return nullptr;
}

}  // namespace

SummaryEntry summarise(FileSystem& files, const std::string& path) {
    SummaryEntry entry;
    entry.file = path;
    try {
        entry.design = readDesignFile(files, path);
        onDesignFile(path, [&] {
            ProgressListener quiet;
            computeTaper(entry.design, quiet);
            entry.figures = designFigures(entry.design);
            entry.action = designAction(entry.design);
            try {
                entry.measures = designMeasures(entry.design, {});
            } catch (const std::invalid_argument&) {
                // No mass or no section to measure: the columns stay empty.
            }
        });
    } catch (const ProgramError& error) {
        entry.failure = "Erreur PROGRAMME n° " + std::to_string(error.code()) + " : " + programErrorMessage(error.code());
        entry.error = std::current_exception();
    } catch (const RuntimeError& error) {
        entry.failure = "Erreur BASIC n° " + std::to_string(error.code()) + " : " + runtimeErrorMessage(error.code());
        entry.error = std::current_exception();
    }
    return entry;
}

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
        const SummaryCell first = summaryCell(*column, a), second = summaryCell(*column, b);
        if (first.text.empty() || second.text.empty()) return !first.text.empty() && second.text.empty();
        if (first.key && second.key) return *first.key < *second.key;
        return first.text < second.text;
    });
}

std::vector<SummaryColumn> summaryColumns(Units units) {
    std::vector<SummaryColumn> shown;
    for (const SummaryColumn& column : columns)
        if (isShown(column, units)) shown.push_back(column);
    return shown;
}

}  // namespace kalmor::bench
