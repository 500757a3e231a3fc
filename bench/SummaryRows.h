#pragma once
#include <exception>
#include <string>
#include <optional>
#include <vector>

#include "core/calc/DesignAction.h"
#include "core/calc/DesignFigures.h"
#include "core/calc/DesignMeasures.h"
#include "core/design/RodDesign.h"
#include "bench/ShownUnits.h"
#include "platform/FileSystem.h"

namespace kalmor::bench {

// One file of a summary: its design with the taper computed and its figures,
// or why it has none.
struct SummaryEntry {
    std::string file;     // as named, UTF-8
    std::string failure;  // UTF-8, empty when the design was computed
    std::exception_ptr error;  // the failure itself, for a front end to report in its own words
    RodDesign design;
    DesignFigures figures{};
    std::optional<DesignAction> action;  // none when the bending cannot be solved
    std::optional<DesignMeasures> measures;  // none when the rod cannot be measured
};

// The entry of one design file: read, its taper computed, its figures,
// action and measures (held at the top of its grip, Tonkin cane's modulus); a file that cannot be read or a design the program refuses is an
// entry with its failure (the program's error number and message, on one line).
SummaryEntry summarise(FileSystem& files, const std::string& path);

// A value of a column: the text shown (empty when there is none), the value it
// sorts by when that is not its text, and whether JSON takes it as a number.
struct SummaryCell {
    std::string text;
    std::optional<long double> key;
    bool isNumber = false;
};

enum class Align { left, right };
enum class Shown { always, metric, imperial };

struct SummaryColumn {
    const char* name;     // in CSV and for sorting
    const char* jsonKey;
    const char* title;
    Align align;
    Shown shown;
    SummaryCell (*value)(const SummaryEntry&);
};


// The columns shown in these units, in their order.
std::vector<SummaryColumn> summaryColumns(Units units);

// The cell of an entry in a column: empty for a failed entry, but its file.
SummaryCell summaryCell(const SummaryColumn& column, const SummaryEntry& entry);

// A UsageError, naming the known columns, unless the name is one of them:
// the names of CSV and JSON.
void checkSummaryColumn(const std::string& name);

// Sorts the entries on a column, smallest first, in a stable way; entries
// without a value in that column (a file that failed, a line off the table, a
// rod without ferrule) come last. An unknown column is a UsageError.
void sortSummary(std::vector<SummaryEntry>& entries, const std::string& column);

}  // namespace kalmor::bench
