#pragma once
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Stations.h"
#include "core/design/RodDesign.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

using bench::Station;

// The stations as an aligned table, CSV, or JSON (which also carries the whole
// tables at every centimetre, floats written so that they read back the same).
void writeStations(std::ostream& out, const RodDesign& design, const std::vector<Station>& stations,
                   Units units, Format format);

// One design among several in one output, under the name of its file: text
// under a "==> name <==" line, CSV rows led by a file column (the header once,
// with the first design), JSON objects with a "file" key in one array that
// finishNamedOutput closes.
struct NamedDesign {
    std::string_view fileName;  // as typed on the command line
    bool first;
};
void writeNamedStations(std::ostream& out, const NamedDesign& named, const RodDesign& design,
                        const std::vector<Station>& stations, Units units, Format format);
void finishNamedOutput(std::ostream& out, Format format);

// A text as a CSV field: quoted when it holds a comma, a quote or a line end.
std::string csvField(const std::string& text);

// A UTF-8 text as a JSON string.
std::string jsonString(std::string_view utf8Text);

// The points of the stress curve, "position kg/cm2" lines (or CSV/JSON rows).
void writeStressPoints(std::ostream& out, const RodDesign& design, Format format);
// The same for one of several designs (CSV rows led by the file, the header once).
void writeNamedStressPoints(std::ostream& out, const NamedDesign& named, const RodDesign& design, Format format);

}  // namespace kalmor::calc
