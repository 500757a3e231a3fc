#include "results/DeflectionJson.h"

#include <utility>

#include "results/MeasuredNumber.h"

namespace kalmor::results {

output::Json bentShapeJson(const deflection::BentShape& b) {
    output::Json shape = output::Json::array();
    for (const deflection::ShapePoint& s : b.shape)
        shape.push_back({{"positionCm", measuredNumber(s.position)}, {"xCm", measuredNumber(s.x)},
                         {"yCm", measuredNumber(s.y)}, {"angleDeg", measuredNumber(s.angle)}});
    return {{"loadG", measuredNumber(b.load)},
            {"tipDropCm", measuredNumber(b.tipDrop)},
            {"tipReachCm", measuredNumber(b.tipReach)},
            {"tipAngleDeg", measuredNumber(b.tipAngle)},
            {"maxStressKgCm2", measuredNumber(b.maxStress)},
            {"maxStressAtCm", measuredNumber(b.maxStressAt)},
            {"bendShares",
             {measuredNumber(b.bendShares[0]), measuredNumber(b.bendShares[1]), measuredNumber(b.bendShares[2])}},
            {"shape", std::move(shape)}};
}

output::Json deflectionJson(const bench::DeflectionReport& report) {
    output::Json document = output::jsonDocument();
    document["modulusKgCm2"] = measuredNumber(report.modulus);
    document["clampCm"] = measuredNumber(report.clamp);
    document["freeLengthCm"] = measuredNumber(report.clamp);
    document["selfWeight"] = report.selfWeight;
    output::Json& loads = document["loads"] = output::Json::array();
    for (const deflection::BentShape& b : report.shapes) loads.push_back(bentShapeJson(b));
    document["thirdLoadG"] = report.thirdLoad ? measuredNumber(*report.thirdLoad) : output::Json(nullptr);
    if (report.sdlLoad) document["sdlLoadG"] = measuredNumber(*report.sdlLoad);
    if (report.prLoad) document["prLoadG"] = measuredNumber(*report.prLoad);
    return document;
}

}  // namespace kalmor::results
