#include "atelier/Analysis.h"

#include "atelier/DesignJson.h"
#include "atelier/Refusal.h"
#include "bench/BenchError.h"
#include "bench/Calculations.h"
#include "bench/Comparison.h"
#include "bench/DeflectionRequest.h"
#include "bench/MeasureRequest.h"
#include "bench/Stations.h"
#include "core/calc/BoreLine.h"
#include "core/calc/DesignAction.h"
#include "core/calc/DesignDeflection.h"
#include "core/design/GuideList.h"
#include "core/design/LineClass.h"
#include "core/errors/ErrorMessages.h"
#include "core/errors/ProgramError.h"
#include "core/measures/CommonCents.h"
#include "platform/RuntimeError.h"
#include "results/ComparisonJson.h"
#include "results/DeflectionJson.h"
#include "results/MeasuresJson.h"
#include "results/StationTable.h"

namespace kalmor::atelier {
namespace {

using output::Json;

// The stations of the planing form: every 5 cm, or every 5 in.
constexpr int stationStep = 5;
constexpr bench::StationStep everyFiveInches{stationStep, bench::StepUnit::in};

// The design's taper, the document kalmor-calc taper writes in both units.
Json taperOf(const RodDesign& d) {
    Json taper = output::jsonDocument();
    taper.update(results::taperJson(d, bench::stationsOf(d, stationStep), bench::Units::both));
    return taper;
}

Json stationsInInchesOf(const RodDesign& d) {
    return output::jsonRows(results::stationTable(bench::stationsOf(d, everyFiveInches), bench::Units::both));
}

Json boreOf(const RodDesign& d) {
    Json bore = Json::array();
    for (const BoreStation& station : boreLine(d))
        bore.push_back({{"positionCm", station.position}, {"diameterCm", station.diameter}});
    return bore;
}

Json fittingsOf(const RodDesign& d) {
    const ButtFittings butt = buttFittings(d);
    Json guides = Json::array();
    for (const Guide& guide : listGuides(d)) guides.push_back({{"positionCm", guide.position}, {"weightG", guide.weight}});
    return {{"ferrulePositionCm", d.ferrulePosition}, {"ferruleWeightG", d.ferruleWeight}, {"guides", guides},
            {"swellStartCm", butt.swellStart},         {"handleStartCm", butt.handleStart},
            {"reelSeatStartCm", butt.reelSeatStart},   {"buttCm", butt.butt}};
}

// The static test, the one of the bench sheet, as kalmor-calc deflect --third
// writes it: the default settings, the shape under the third load; or the
// free length and why there is no third load.
Json bentOf(const StaticTest& test) {
    if (!test.bent)
        return {{"freeLengthCm", test.freeLength}, {"thirdLoadG", nullptr}, {"missing", bench::noThirdLoadReason(test)}};
    const DeflectionSettings defaults;
    bench::DeflectionReport report;
    report.modulus = defaults.modulus;
    report.clamp = test.freeLength;
    report.selfWeight = defaults.selfWeight;
    report.shapes = {*test.bent};
    report.kinds = {bench::ShapeKind::third};
    report.thirdLoad = test.bent->load;
    return results::deflectionJson(report);
}

// The rod maker's measures as kalmor-calc measure writes them with its default
// settings, and the action's French name; or why there are none.
void addMeasures(Json& out, const RodDesign& d, const StaticTest& test) {
    Json found = output::jsonDocument();
    if (test.freeLength == 0) {
        found["missing"] = bench::noThirdLoadReason(test);
        out["measures"] = std::move(found);
        return;
    }
    try {
        const bench::MeasureReport report = bench::measure(d, {});
        found.update(results::measuresJson(report));
        if (const auto& cents = report.measures.commonCents)
            out["actionName"] = measures::actionClassName(cents->actionClass);
    } catch (const bench::BenchError& error) {
        found["missing"] = error.what();
    }
    out["measures"] = std::move(found);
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

Json analysis(const RodDesign& d, Detail detail) {
    const StaticTest test = staticTest(d);
    Json out = {{"design", designToJson(d)}, {"taper", taperOf(d)},         {"stationsIn", stationsInInchesOf(d)},
                {"bore", boreOf(d)},         {"fittings", fittingsOf(d)}, {"bent", bentOf(test)}};
    if (detail == Detail::withMeasures) addMeasures(out, d, test);
    if (const std::string outside = outsideClassesText(lineClassOf(d.lineWeight).range); !outside.empty())
        out["lineClassText"] = outside;
    return out;
}

Json comparison(const RodDesign& first, const std::string& firstName, const RodDesign& second,
                const std::string& secondName) {
    const std::vector<bench::NamedRod> rods = {{firstName, first}, {secondName, second}};
    return {{"name", secondName},
            {"design", designToJson(second)},
            {"taper", taperOf(second)},
            {"bent", bentOf(staticTest(second))},
            {"comparison", results::comparisonJson(rods, bench::comparisonRows(rods, stationStep), bench::Units::both)},
            {"comparisonIn", results::comparisonJson(rods, bench::comparisonRowsInInches(rods, stationStep),
                                                     bench::Units::both)}};
}

}  // namespace kalmor::atelier
