#pragma once
#include <ostream>
#include <string>
#include <vector>

#include <optional>

#include "core/calc/DesignAction.h"
#include "core/calc/DesignFigures.h"
#include "core/design/RodDesign.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// One file of a summary: its design with the taper computed and its figures,
// or why it has none.
struct SummaryEntry {
    std::string file;     // as named, UTF-8
    std::string failure;  // UTF-8, empty when the design was computed
    RodDesign design;
    DesignFigures figures{};
    std::optional<DesignAction> action;  // none when the bending cannot be solved
};

// A UsageError, naming the known columns, unless the name is one of them:
// the names of CSV and JSON.
void checkSummaryColumn(const std::string& name);

// Sorts the entries on a column, smallest first, in a stable way; entries
// without a value in that column (a file that failed, a line off the table, a
// rod without ferrule) come last. An unknown column is a UsageError.
void sortSummary(std::vector<SummaryEntry>& entries, const std::string& column);

// One line per entry: an aligned table, CSV, or a JSON array. A failed entry
// gives its file and its failure.
void writeSummary(std::ostream& out, const std::vector<SummaryEntry>& entries, Units units, Format format);

}  // namespace kalmor::calc
