#include "results/DeflectionTables.h"

#include <string>
#include <utility>
#include <vector>

#include "core/numbers/DecimalText.h"

namespace kalmor::results {
namespace {

// A column of numbers named alike in text and CSV.
output::Column column(const std::string& name, const std::string& jsonKey) { return {name, name, jsonKey}; }

const char* kindName(bench::ShapeKind kind) {
    switch (kind) {
        case bench::ShapeKind::load: return "load";
        case bench::ShapeKind::third: return "third";
        case bench::ShapeKind::sdl: return "sdl";
        case bench::ShapeKind::pr: return "pr";
    }
    return "load";
}

std::string shapeName(const bench::DeflectionReport& report, std::size_t i) {
    const std::string load = shortNumber(report.shapes[i].load) + "g";
    const bench::ShapeKind kind = report.kindOf(i);
    return kind == bench::ShapeKind::load ? load : kindName(kind) + ("_" + load);
}

// A number found by a solver: its ten significant digits (results::measuredNumber's).
output::Cell measuredCell(double value) { return output::numberCell(significantDigits(value, 10)); }

}  // namespace

output::Table bentShapesTable(const bench::DeflectionReport& report) {
    output::Table table{{column("position_cm", "positionCm")}, {}};
    for (std::size_t i = 0; i < report.shapes.size(); ++i) {
        const std::string name = shapeName(report, i);
        table.columns.push_back(column("x_" + name + "_cm", "x_" + name + "_cm"));
        table.columns.push_back(column("y_" + name + "_cm", "y_" + name + "_cm"));
        table.columns.push_back(column("angle_" + name + "_deg", "angle_" + name + "_deg"));
    }
    const std::size_t points = report.shapes.empty() ? 0 : report.shapes.front().shape.size();
    for (std::size_t p = 0; p < points; ++p) {
        std::vector<output::Cell> row{output::numberCell(shortNumber(report.shapes.front().shape[p].position))};
        for (const deflection::BentShape& b : report.shapes)
            for (const double value : {b.shape[p].x, b.shape[p].y, b.shape[p].angle})
                row.push_back(output::numberCell(fixedDecimals(value, 4)));
        table.rows.push_back(std::move(row));
    }
    return table;
}

output::Table deflectionLoadsTable(const bench::DeflectionReport& report) {
    output::Table table;
    for (const auto& [name, key] : {std::pair{"kind", "kind"},
                                    {"load_g", "loadG"},
                                    {"tip_drop_cm", "tipDropCm"},
                                    {"tip_reach_cm", "tipReachCm"},
                                    {"tip_angle_deg", "tipAngleDeg"},
                                    {"max_stress_kg_cm2", "maxStressKgCm2"},
                                    {"max_stress_at_cm", "maxStressAtCm"},
                                    {"bend_share_tip", "bendShareTip"},
                                    {"bend_share_middle", "bendShareMiddle"},
                                    {"bend_share_butt", "bendShareButt"},
                                    {"modulus_kg_cm2", "modulusKgCm2"},
                                    {"clamp_cm", "clampCm"},
                                    {"free_length_cm", "freeLengthCm"},
                                    {"self_weight", "selfWeight"}})
        table.columns.push_back(column(name, key));
    for (std::size_t i = 0; i < report.shapes.size(); ++i) {
        const deflection::BentShape& b = report.shapes[i];
        std::vector<output::Cell> row{output::textCell(kindName(report.kindOf(i)))};
        for (const double value : {b.load, b.tipDrop, b.tipReach, b.tipAngle, b.maxStress, b.maxStressAt, b.bendShares[0],
                                   b.bendShares[1], b.bendShares[2], report.modulus, report.clamp, report.clamp})
            row.push_back(measuredCell(value));
        row.push_back({report.selfWeight ? "true" : "false", report.selfWeight});
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace kalmor::results
