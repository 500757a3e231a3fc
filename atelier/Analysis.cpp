#include "atelier/Analysis.h"

#include <algorithm>

#include "atelier/DesignJson.h"
#include "atelier/Refusal.h"
#include "bench/Calculations.h"
#include "bench/Comparison.h"
#include "bench/PrintedLength.h"
#include "bench/Stations.h"
#include "core/calc/BoreLine.h"
#include "core/calc/DesignAction.h"
#include "core/calc/DesignFigures.h"
#include "core/calc/DesignMeasures.h"
#include "core/design/GuideList.h"
#include "core/design/StressPoints.h"
#include "core/errors/ErrorMessages.h"
#include "core/errors/ProgramError.h"
#include "core/numbers/Units.h"
#include "platform/RuntimeError.h"

namespace kalmor::atelier {
namespace {

using nlohmann::json;

// The stations of the planing form: every 5 cm, or every 5 in.
constexpr int stationStep = 5;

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

// A length in both units with the digits the station tables print.
json printedLengths(long double centimetres, const char* name) {
    json out = lengthOf(centimetres, name);
    out[std::string(name) + "MmText"] = bench::printedLength(centimetres, bench::millimetres);
    out[std::string(name) + "InText"] = bench::printedLength(centimetres, bench::inches);
    return out;
}

// The planing-form stations every 5 cm with the butt, as kalmor-calc taper lists them.
json stationsOf(const RodDesign& d) {
    json stations = json::array();
    for (const bench::Station& s : bench::stationsOf(d, stationStep)) {
        json station = printedLengths(s.diameterCm, "diameter");
        station.update(printedLengths(s.diameterCm / 2.0L, "form"));
        station["positionCm"] = s.positionCm;
        station["positionIn"] = static_cast<double>(inchesOf(static_cast<long double>(s.positionCm)));
        station["stressKgCm2"] = s.stress;
        station["stressO"] = stressInOunces(s.stress);
        stations.push_back(station);
    }
    return stations;
}

// The stations every 5 in, the diameter between two centimetres on the straight line.
json stationsInInchesOf(const RodDesign& d) {
    json stations = json::array();
    for (long double position : bench::positionsEveryInch(stationStep, d.rodLength)) {
        const auto diameter = bench::diameterAt(d, position);
        if (!diameter) continue;
        json station = printedLengths(*diameter, "diameter");
        station.update(printedLengths(*diameter / 2.0L, "form"));
        station["positionCm"] = static_cast<double>(position);
        station["positionIn"] = static_cast<double>(inchesOf(position));
        stations.push_back(station);
    }
    return stations;
}

// The second rod beside the first at each row, with the printed difference.
json comparedRows(const std::vector<bench::ComparisonRow>& rows) {
    json out = json::array();
    for (const bench::ComparisonRow& row : rows) {
        json entry = {{"positionCm", static_cast<double>(row.positionCm)},
                      {"positionIn", static_cast<double>(inchesOf(row.positionCm))}};
        const auto& first = row.diameters[0];
        const auto& second = row.diameters[1];
        if (second) entry.update(printedLengths(*second, "diameter"));
        if (first && second) {
            entry.update(lengthOf(*second - *first, "difference"));
            entry["differenceMmText"] = bench::printedDifference(*first, *second, bench::millimetres);
            entry["differenceInText"] = bench::printedDifference(*first, *second, bench::inches);
        }
        out.push_back(entry);
    }
    return out;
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

json optionalNumber(const std::optional<double>& value) { return value ? json(*value) : json(nullptr); }

json modesOf(const measures::ModeFrequencies& f) { return {{"firstHz", f.first}, {"secondHz", f.second}}; }

// The rod maker's measures: Common Cents, the bending modes, mass and balance.
json measuresOf(const RodDesign& d) {
    const DesignMeasures m = designMeasures(d, {});
    json out = {{"modes", {{"bare", modesOf(m.modes.bare)},
                           {"finished", modesOf(m.modes.finished)},
                           {"withTipMass", modesOf(m.modes.withTipMass)},
                           {"tipMassG", defaultTipMass}}},
                {"mass", {{"massG", m.mass.massGrams},
                          {"balanceFromButtCm", m.mass.balanceFromButt},
                          {"swingWeightGCm2", m.mass.swingWeight}}}};
    if (!m.commonCents) {
        out["commonCents"] = nullptr;
        out["noCommonCents"] = m.noCommonCents;
        return out;
    }
    const measures::CommonCents& c = *m.commonCents;
    out["commonCents"] = {{"sdlG", c.sdlGrams},
                          {"sdlCents", c.sdlCents},
                          {"ern", c.ern},
                          {"actionAngleDeg", c.actionAngle},
                          {"action", measures::actionClassName(c.actionClass)},
                          {"dbi", c.dbi},
                          {"powerReservoir", optionalNumber(c.powerReservoir)},
                          {"tipPower", optionalNumber(c.tipPower)},
                          {"tipPowerOverhangCm", c.tipPowerOverhang}};
    return out;
}

}  // namespace

RodDesign computedDesign(RodDesign design) {
    try {
        CalculationTables work;
        bench::computeTaperQuietly(design, work);
    } catch (const ProgramError& error) {
        throw Refusal(http_status::unprocessable, programErrorMessage(error.code()));
    } catch (const RuntimeError& error) {
        throw Refusal(http_status::unprocessable, "Calcul impossible : " + runtimeErrorMessage(error.code()));
    }
    return design;
}

json analysis(const RodDesign& d, Detail detail) {
    json out = {{"design", designToJson(d)}, {"profile", profileOf(d)},   {"bore", boreOf(d)},
            {"fittings", fittingsOf(d)}, {"stations", stationsOf(d)}, {"stationsIn", stationsInInchesOf(d)},
            {"figures", figuresOf(d)},   {"bent", bentOf(d)}};
    if (detail == Detail::withMeasures) out["measures"] = measuresOf(d);
    return out;
}

json comparison(const RodDesign& first, const RodDesign& second) {
    const std::vector<bench::NamedRod> rods = {{"", first}, {"", second}};
    return {{"design", designToJson(second)},
            {"profile", profileOf(second)},
            {"bent", bentOf(second)},
            {"stations", comparedRows(bench::comparisonRows(rods, stationStep))},
            {"stationsIn", comparedRows(bench::comparisonRowsInInches(rods, stationStep))}};
}

}  // namespace kalmor::atelier
