#include "tools/kalmor-calc/StationTable.h"

#include <cstdio>
#include <string>

#include "platform/Cp850.h"
#include "core/design/StressPoints.h"
#include "core/numbers/DecimalText.h"
#include "tools/kalmor-calc/FiguresText.h"
#include "tools/kalmor-calc/OutputText.h"
#include "core/numbers/Units.h"
#include "tools/kalmor-calc/ShownText.h"

namespace kalmor::calc {
namespace {

std::string jsonText(const std::string& cp850Text) { return jsonString(utf8FromCp850(cp850Text)); }

struct Column {
    std::string title;
    std::string csvName;
    std::string (*value)(const Station&);
};

std::string positionCm(const Station& s) { return std::to_string(s.positionCm); }
std::string positionIn(const Station& s) { return fixed(s.positionCm / centimetresPerInch, 2); }
std::string diameterMm(const Station& s) { return fixed(s.diameterCm * 10.0L, 2); }
std::string diameterIn(const Station& s) { return fixed(s.diameterCm / centimetresPerInch, 4); }
std::string formMm(const Station& s) { return fixed(s.diameterCm * 5.0L, 2); }
std::string formIn(const Station& s) { return fixed(s.diameterCm / (2 * centimetresPerInch), 4); }
std::string stressKg(const Station& s) { return std::to_string(s.stress); }
std::string stressOz(const Station& s) { return std::to_string(stressInOunces(s.stress)); }

std::vector<Column> columnsFor(Units units) {
    std::vector<Column> columns{{"pos cm", "position_cm", positionCm}};
    if (units != Units::mm) columns.push_back({"pos in", "position_in", positionIn});
    if (units != Units::in) columns.push_back({"diam mm", "diameter_mm", diameterMm});
    if (units != Units::mm) columns.push_back({"diam in", "diameter_in", diameterIn});
    if (units != Units::in) columns.push_back({"forme mm", "form_mm", formMm});
    if (units != Units::mm) columns.push_back({"forme in", "form_in", formIn});
    columns.push_back({"kg/cm2", "stress_kg_cm2", stressKg});
    columns.push_back({"O", "stress_o", stressOz});
    return columns;
}

// CSV rows, each led by lead ("" alone, the file's field and a comma among several).
void writeCsvRows(std::ostream& out, const std::vector<Column>& columns, const std::vector<Station>& stations,
                  const std::string& lead) {
    std::string row;  // each row written whole, the stream called once for it
    for (const Station& s : stations) {
        row = lead;
        for (std::size_t c = 0; c < columns.size(); ++c) row.append(c ? "," : "").append(columns[c].value(s));
        row += '\n';
        out << row;
    }
}

void writeCsvHeader(std::ostream& out, const std::vector<Column>& columns, const std::string& lead) {
    out << lead;
    for (std::size_t c = 0; c < columns.size(); ++c) out << (c ? "," : "") << columns[c].csvName;
    out << "\n";
}

void writeTextBlock(std::ostream& out, const RodDesign& design, const std::vector<Column>& columns,
                    const std::vector<Station>& stations) {
    out << shownText(design.rodName) << "\n";
    out << "Longueur " << design.rodLength << " cm, évidement à partir de " << design.hollowStart << " cm\n";
    writeFiguresText(out, designFigures(design));
    out << "\n";
    constexpr std::size_t width = 10;
    for (const Column& column : columns) out << padLeft(column.title, width);
    out << "\n";
    std::string row;  // each row written whole, the stream called once for it
    for (const Station& s : stations) {
        row.clear();
        for (const Column& column : columns) row += padLeft(column.value(s), width);
        row += '\n';
        out << row;
    }
}

// The JSON object of one design, without a line end after its closing brace;
// fileKey is empty alone, the "file" member among several.
void writeJsonObject(std::ostream& out, const RodDesign& design, const std::vector<Column>& columns,
                     const std::vector<Station>& stations, const std::string& fileKey) {
    out << "{\n" << fileKey << "  \"rodName\": " << jsonText(design.rodName) << ",\n";
    out << "  \"rodLength\": " << design.rodLength << ",\n";
    out << "  \"hollowStart\": " << design.hollowStart << ",\n";
    writeFiguresJson(out, designFigures(design));
    // The tables gathered whole, the stream called once for them.
    std::string tables = "  \"stations\": [";
    for (std::size_t i = 0; i < stations.size(); ++i) {
        tables += i ? ",\n    {" : "\n    {";
        for (std::size_t c = 0; c < columns.size(); ++c)
            tables.append(c ? ", \"" : "\"").append(columns[c].csvName).append("\": ")
                .append(columns[c].value(stations[i]));
        tables += '}';
    }
    tables += "\n  ],\n  \"TaperProfile\": [";
    for (int i = 0; i <= design.taperProfile.upperBound(); ++i)
        tables.append(i ? ", " : "").append(nineSignificantDigits(design.taperProfile[i]));
    tables += "],\n  \"StressPerCm\": [";
    for (int i = 0; i <= design.stressPerCm.upperBound(); ++i)
        tables.append(i ? ", " : "").append(std::to_string(design.stressPerCm[i]));
    out << tables << "]\n}";
}

std::string fileLead(const NamedDesign& named) { return csvField(std::string(named.fileName)) + ","; }

std::vector<std::pair<int, int16_t>> curvePoints(const RodDesign& design) {
    std::vector<std::pair<int, int16_t>> points;
    for (int p = 0; p <= design.rodLength && design.stressCurve.contains(p); ++p)
        if (design.stressCurve[p] != 0) points.emplace_back(p, design.stressCurve[p]);
    return points;
}

void writeCsvPoints(std::ostream& out, const RodDesign& design, const std::string& lead) {
    for (const auto& [p, k] : curvePoints(design)) out << lead << p << "," << k << "," << stressInOunces(k) << "\n";
}

}  // namespace

std::string jsonString(std::string_view utf8Text) {
    std::string out = "\"";
    for (const char c : utf8Text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

void writeStations(std::ostream& out, const RodDesign& design, const std::vector<Station>& stations, Units units,
                   Format format) {
    const std::vector<Column> columns = columnsFor(units);
    switch (format) {
        case Format::csv:
            writeCsvHeader(out, columns, "");
            writeCsvRows(out, columns, stations, "");
            break;
        case Format::text: writeTextBlock(out, design, columns, stations); break;
        case Format::json:
            writeJsonObject(out, design, columns, stations, "");
            out << "\n";
            break;
    }
}

void writeNamedStations(std::ostream& out, const NamedDesign& named, const RodDesign& design,
                        const std::vector<Station>& stations, Units units, Format format) {
    const std::vector<Column> columns = columnsFor(units);
    switch (format) {
        case Format::csv:
            if (named.first) writeCsvHeader(out, columns, "file,");
            writeCsvRows(out, columns, stations, fileLead(named));
            break;
        case Format::text:
            out << (named.first ? "" : "\n") << "==> " << named.fileName << " <==\n";
            writeTextBlock(out, design, columns, stations);
            break;
        case Format::json:
            out << (named.first ? "[\n" : ",\n");
            writeJsonObject(out, design, columns, stations, "  \"file\": " + jsonString(named.fileName) + ",\n");
            break;
    }
}

void finishNamedOutput(std::ostream& out, Format format) {
    if (format == Format::json) out << "\n]\n";
}

void writeStressPoints(std::ostream& out, const RodDesign& design, Format format) {
    const auto points = curvePoints(design);
    if (format == Format::json) {
        out << "[";
        for (std::size_t i = 0; i < points.size(); ++i)
            out << (i ? ", " : "") << "{\"position_cm\": " << points[i].first << ", \"stress_kg_cm2\": " << points[i].second
                << ", \"stress_o\": " << stressInOunces(points[i].second) << "}";
        out << "]\n";
        return;
    }
    if (format == Format::csv) {
        out << "position_cm,stress_kg_cm2,stress_o\n";
        writeCsvPoints(out, design, "");
        return;
    }
    out << "Points de la courbe de contraintes :\n";
    out << padLeft("pos cm", 10) << padLeft("kg/cm2", 10) << padLeft("O", 10) << "\n";
    for (const auto& [p, k] : points)
        out << padLeft(std::to_string(p), 10) << padLeft(std::to_string(k), 10) << padLeft(std::to_string(stressInOunces(k)), 10)
            << "\n";
}

void writeNamedStressPoints(std::ostream& out, const NamedDesign& named, const RodDesign& design, Format format) {
    if (format != Format::csv) {
        writeStressPoints(out, design, format);
        return;
    }
    if (named.first) out << "file,position_cm,stress_kg_cm2,stress_o\n";
    writeCsvPoints(out, design, fileLead(named));
}

}  // namespace kalmor::calc
