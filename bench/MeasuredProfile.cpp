#include "bench/MeasuredProfile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "bench/BenchError.h"
#include "core/calc/ProfileJoin.h"
#include "core/calc/StressFromProfile.h"
#include "core/design/DesignChecks.h"
#include "core/numbers/NumberText.h"
#include "core/numbers/Numbers.h"
#include "core/numbers/Units.h"

namespace kalmor::bench {
namespace {

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The fields of a line: comma-separated, or, as a French spreadsheet writes
// them, semicolon-separated with decimal commas.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> result;
    std::stringstream stream(line);
    std::string field;
    const bool semicolons = line.find(';') != std::string::npos;
    while (std::getline(stream, field, semicolons ? ';' : ',')) {
        if (semicolons) std::replace(field.begin(), field.end(), ',', '.');
        result.push_back(trimmed(field));
    }
    return result;
}

bool names(const std::string& field, const char* unit) {
    const std::string text = lowered(field);
    const std::string u = unit;
    std::size_t at = text.find(u);
    while (at != std::string::npos) {
        const bool startOk = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
        const std::size_t end = at + u.size();
        const bool endOk = end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end])) ||
                           text.compare(end, 2, "ch") == 0;  // "inch", "inches"
        if (startOk && endOk) return true;
        at = text.find(u, at + 1);
    }
    return false;
}

}  // namespace

namespace {

struct ReadPoint {
    long double position;  // cm
    float diameter;        // cm
    int line;
};

// The points of the file in its order, each checked to lie on the rod.
std::vector<ReadPoint> readPoints(const std::string& text, int rodLength, bool rounded) {
    std::stringstream stream(text);
    std::string line;
    std::vector<std::string> header;
    while (header.empty() && std::getline(stream, line))
        if (!trimmed(line).empty()) header = fields(line);
    if (header.size() != 2) throw UnusableProfile("en-tête attendu : position,diamètre avec leurs unités");

    bool inches;
    if (names(header[0], "cm") && names(header[1], "mm")) inches = false;
    else if (names(header[0], "in") && names(header[1], "in")) inches = true;
    else throw UnusableProfile("unités de l'en-tête inconnues (cm et mm, ou in et in) : " + line);

    std::vector<ReadPoint> points;
    int lineNumber = 1;
    while (std::getline(stream, line)) {
        ++lineNumber;
        if (trimmed(line).empty()) continue;
        const auto values = fields(line);
        if (values.size() != 2 || !isDecimalNumber(values[0]) || !isDecimalNumber(values[1]))
            throw UnusableProfile("ligne " + std::to_string(lineNumber) + " : deux nombres attendus");
        const long double position = textToNumber(values[0]) * (inches ? centimetresPerInch : 1.0L);
        // Millimetres are stored as typed and divided by 10, as the manual profile entry does.
        const long double diameter = textToNumber(values[1]);
        if (!(std::fabs(diameter) <= std::numeric_limits<float>::max() / 3))
            throw UnusableProfile("ligne " + std::to_string(lineNumber) + " : diamètre trop grand");
        const float typed = storeFloat(diameter);
        const long double diameterCm = inches ? typed * centimetresPerInch : typed / 10.0L;
        const long double checked = rounded ? roundHalfEven(position) : position;
        if (!(checked >= 0 && checked <= rodLength))
            throw UnusableProfile("ligne " + std::to_string(lineNumber) + " : position hors de la canne");
        points.push_back({position, storeFloat(diameterCm), lineNumber});
    }
    return points;
}

}  // namespace

FloatTable readProfileCsv(const std::string& text, int rodLength) {
    FloatTable points(rodLength);
    for (const ReadPoint& point : readPoints(text, rodLength, true))
        points[static_cast<long>(roundHalfEven(point.position))] = point.diameter;
    return points;
}

std::vector<deflection::ProfilePoint> measuredProfilePoints(const std::string& text, int rodLength) {
    std::vector<ReadPoint> read = readPoints(text, rodLength, false);
    std::stable_sort(read.begin(), read.end(), [](const ReadPoint& a, const ReadPoint& b) { return a.position < b.position; });
    std::vector<deflection::ProfilePoint> profile;
    for (const ReadPoint& point : read) profile.push_back({static_cast<double>(point.position), point.diameter});
    if (profile.empty()) return profile;
    if (profile.front().position > 0) profile.insert(profile.begin(), {0, profile.front().diameter});
    if (profile.back().position < rodLength) profile.push_back({static_cast<double>(rodLength), profile.back().diameter});
    return profile;
}

void takeMeasuredProfile(RodDesign& design, const std::string& profileCsv) {
    checkRodLength(design);
    const FloatTable measured = readProfileCsv(profileCsv, design.rodLength);
    // A measure that stops short of the butt leaves the diameters beyond it
    // unknown: the calculation refuses it, saying where the profile stops.
    if (measured[design.rodLength] == 0) {
        long last = design.rodLength;
        while (last > 0 && measured[last] == 0) --last;
        if (measured[last] != 0)
            throw CalculationRefused("le profil s'arrête à " + std::to_string(last) + " cm, avant le talon (" +
                                     std::to_string(design.rodLength) + " cm) : il doit aller jusqu'au talon");
    }
    design.taperProfile = joinProfilePoints(measured);
}

void takeStressOfProfile(RodDesign& design, const std::string& profileCsv, CalculationTables& work) {
    takeMeasuredProfile(design, profileCsv);
    ProgressListener quiet;
    computeStressFromProfile(design, quiet, work);
}

}  // namespace kalmor::bench
