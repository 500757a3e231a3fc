#include "results/MeasuresJson.h"

#include <optional>

#include "output/ShownText.h"
#include "results/MeasuredNumber.h"

namespace kalmor::results {
namespace {

using output::Json;

Json optionalNumber(const std::optional<double>& value) { return value ? measuredNumber(*value) : Json(nullptr); }

Json modesJson(const measures::ModeFrequencies& f) {
    return {{"f1Hz", measuredNumber(f.first)},
            {"f2Hz", measuredNumber(f.second)},
            {"f1Cpm", measuredNumber(f.first * measures::secondsPerMinute)},
            {"f2Cpm", measuredNumber(f.second * measures::secondsPerMinute)}};
}

}  // namespace

Json measuresJson(const bench::MeasureReport& r) {
    const DesignMeasures& m = r.measures;
    const auto& cc = m.commonCents;
    Json d = Json::object();
    d["rodName"] = output::shownText(r.rodName);
    d["rodLengthCm"] = measuredNumber(r.rodLength);
    d["modulusKgCm2"] = measuredNumber(r.modulus);
    d["clampCm"] = measuredNumber(r.clamp);
    d["selfWeight"] = r.selfWeight;
    d["sdlG"] = cc ? measuredNumber(cc->sdlGrams) : Json(nullptr);
    d["sdlCents"] = cc ? Json(cc->sdlCents) : Json(nullptr);
    d["ern"] = cc ? measuredNumber(cc->ern) : Json(nullptr);
    d["aa"] = cc ? measuredNumber(cc->actionAngle) : Json(nullptr);
    d["aaClass"] = cc ? Json(measures::actionClassKey(cc->actionClass)) : Json(nullptr);
    d["pr"] = cc ? optionalNumber(cc->powerReservoir) : Json(nullptr);
    d["tp"] = cc ? optionalNumber(cc->tipPower) : Json(nullptr);
    d["tpOverhangCm"] = cc && cc->tipPower ? measuredNumber(cc->tipPowerOverhang) : Json(nullptr);
    d["dbi"] = cc ? measuredNumber(cc->dbi) : Json(nullptr);
    d["noCommonCents"] = cc ? Json(nullptr) : Json(m.noCommonCents);
    d["modes"] = {{"bare", modesJson(m.modes.bare)},
                  {"finished", modesJson(m.modes.finished)},
                  {"tipMass", modesJson(m.modes.withTipMass)}};
    d["tipMassG"] = measuredNumber(r.tipMass);
    d["swingWeightGcm2"] = measuredNumber(m.mass.swingWeight);
    d["swingWeightOzIn2"] = measuredNumber(m.mass.swingWeight / measures::gramSquareCentimetresPerOunceSquareInch);
    d["massG"] = measuredNumber(m.mass.massGrams);
    d["balanceCm"] = measuredNumber(m.mass.balanceFromButt);
    return d;
}

}  // namespace kalmor::results
