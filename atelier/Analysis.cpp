#include "atelier/Analysis.h"

#include <algorithm>

#include "atelier/DesignJson.h"
#include "atelier/Refusal.h"
#include "core/calc/BoreLine.h"
#include "core/calc/DesignAction.h"
#include "core/calc/DesignFigures.h"
#include "core/calc/TaperComputation.h"
#include "core/design/GuideList.h"
#include "core/design/StressPoints.h"
#include "core/errors/ErrorMessages.h"
#include "core/errors/ProgramError.h"
#include "core/numbers/Units.h"
#include "platform/RuntimeError.h"

namespace kalmor::atelier {
namespace {

using nlohmann::json;

constexpr int stationStepCm = 5;

json lengthOf(long double centimetres, const char* name) {
    return {{std::string(name) + "Mm", static_cast<double>(centimetres * 10.0L)},
            {std::string(name) + "In", static_cast<double>(inchesOf(centimetres))}};
}

json profileOf(const RodDesign& d) {
    json profile = json::array();
    for (int p = 0; p <= d.rodLength; ++p) {
        json station = lengthOf(d.taperProfile[p], "diameter");
        station["positionCm"] = p;
        station["stressKgCm2"] = d.stressPerCm[p];
        profile.push_back(station);
    }
    return profile;
}

json boreOf(const RodDesign& d) {
    json bore = json::array();
    for (const BoreStation& station : boreLine(d)) {
        json point = lengthOf(station.diameter, "diameter");
        point["positionCm"] = station.position;
        bore.push_back(point);
    }
    return bore;
}

json fittingsOf(const RodDesign& d) {
    const ButtFittings butt = buttFittings(d);
    json guides = json::array();
    for (const Guide& guide : listGuides(d)) guides.push_back({{"positionCm", guide.position}, {"weightG", guide.weight}});
    return {{"ferrulePositionCm", d.ferrulePosition}, {"ferruleWeightG", d.ferruleWeight}, {"guides", guides},
            {"swellStartCm", butt.swellStart},         {"handleStartCm", butt.handleStart},
            {"reelSeatStartCm", butt.reelSeatStart},   {"buttCm", butt.butt}};
}

json stationsOf(const RodDesign& d) {
    json stations = json::array();
    for (int p = 0;; p = std::min<int>(p + stationStepCm, d.rodLength)) {
        json station = lengthOf(d.taperProfile[p], "diameter");
        station.update(lengthOf(d.taperProfile[p] / 2.0L, "form"));
        station["positionCm"] = p;
        station["positionIn"] = static_cast<double>(inchesOf(static_cast<long double>(p)));
        station["stressKgCm2"] = d.stressPerCm[p];
        station["stressO"] = stressInOunces(d.stressPerCm[p]);
        stations.push_back(station);
        if (p == d.rodLength) break;
    }
    return stations;
}

json figuresOf(const RodDesign& d) {
    const DesignFigures figures = designFigures(d);
    json out = {{"blankWeightG", static_cast<double>(figures.blankWeight)},
                {"blankWeightOz", static_cast<double>(figures.blankWeightOunces)},
                {"line30ftGrains", static_cast<double>(figures.lineGrains)},
                {"lineClass", figures.lineClass ? json(*figures.lineClass) : json(nullptr)},
                {"hollowStartCm", d.hollowStart}};
    if (figures.ferrule) {
        json ferrule = lengthOf(figures.ferrule->diameter, "diameter");
        ferrule["positionCm"] = figures.ferrule->position;
        ferrule["size64ths"] = figures.ferrule->sixtyFourths;
        ferrule["sizeIn"] = std::to_string(figures.ferrule->sixtyFourths) + "/64";
        out["ferrule"] = ferrule;
    } else {
        out["ferrule"] = nullptr;
    }
    return out;
}

std::string whyNoThirdLoad(const StaticTest& test) {
    switch (test.missing) {
        case NoThirdLoad::noFreeLength: return "la poignée et le porte-moulinet couvrent toute la canne";
        case NoThirdLoad::cannotBend: return "aucune section ne peut plier";
        case NoThirdLoad::noConvergence: return "la flexion ne se résout pas";
        case NoThirdLoad::sagsBeyondThird: return "son propre poids abaisse déjà la pointe d'un tiers";
    }
    return {};
}

json bentOf(const RodDesign& d) {
    const StaticTest test = staticTest(d);
    json out = {{"freeLengthCm", test.freeLength}};
    if (!test.bent) {
        out["missing"] = whyNoThirdLoad(test);
        return out;
    }
    const deflection::BentShape& bent = *test.bent;
    out["thirdLoadG"] = bent.load;
    out["tipDropCm"] = bent.tipDrop;
    out["tipReachCm"] = bent.tipReach;
    out["bendShares"] = bent.bendShares;
    json shape = json::array();
    for (const deflection::ShapePoint& point : bent.shape)
        shape.push_back({{"positionCm", point.position}, {"xCm", point.x}, {"yCm", point.y}});
    out["shape"] = shape;
    return out;
}

}  // namespace

RodDesign computedDesign(RodDesign design) {
    try {
        ProgressListener quiet;
        computeTaper(design, quiet);
    } catch (const ProgramError& error) {
        throw Refusal(http_status::unprocessable, programErrorMessage(error.code()));
    } catch (const RuntimeError& error) {
        throw Refusal(http_status::unprocessable, "Calcul impossible : " + runtimeErrorMessage(error.code()));
    }
    return design;
}

json analysis(const RodDesign& d) {
    return {{"design", designToJson(d)}, {"profile", profileOf(d)},   {"bore", boreOf(d)},
            {"fittings", fittingsOf(d)}, {"stations", stationsOf(d)}, {"figures", figuresOf(d)},
            {"bent", bentOf(d)}};
}

json comparison(const RodDesign& first, const RodDesign& second) {
    json rows = json::array();
    const int longest = std::max(first.rodLength, second.rodLength);
    for (int p = 0;; p = std::min(p + stationStepCm, longest)) {
        json row = {{"positionCm", p}};
        if (p <= second.rodLength) row.update(lengthOf(second.taperProfile[p], "diameter"));
        if (p <= first.rodLength && p <= second.rodLength)
            row.update(lengthOf(second.taperProfile[p] - first.taperProfile[p], "difference"));
        rows.push_back(row);
        if (p == longest) break;
    }
    return {{"design", designToJson(second)}, {"profile", profileOf(second)}, {"bent", bentOf(second)},
            {"stations", rows}};
}

}  // namespace kalmor::atelier
