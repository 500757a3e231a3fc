#include "core/calc/DesignMeasures.h"

#include <cstdio>
#include <functional>
#include <stdexcept>

#include "core/deflection/DeflectionSolver.h"
#include "core/jobs/RunTogether.h"

namespace kalmor {
namespace {

std::string centimetres(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

measures::CommonCents commonCentsOf(const RodDesign& design, const DeflectionSettings& settings) {
    return measures::commonCents(deflectionInputOf(design, settings), design.rodLength);
}

DesignMeasures designMeasures(const RodDesign& design, const MeasureSettings& settings) {
    DesignMeasures result;
    const deflection::DeflectionInput input = deflectionInputOf(design, settings.deflection);
    const deflection::RodBody rod = rodBodyOf(design, settings.deflection.measuredProfile);
    // The static tests, the modes and the mass found at the same time.
    const std::function<void()> jobs[] = {
        [&] {
            try {
                result.commonCents = measures::commonCents(input, design.rodLength);
            } catch (const deflection::DropOutOfReach& error) {
                result.noCommonCents = "la canne sous son propre poids descend déjà de " +
                                       centimetres(error.dropWithoutTipLoad()) + " cm, plus du tiers de sa longueur";
            } catch (const deflection::NoConvergence&) {
                result.noCommonCents = "la flexion sous la charge du tiers ne peut pas être résolue";
            } catch (const std::invalid_argument& error) {
                result.noCommonCents = input.clamp <= design.rodLength / 3.0
                                           ? "la longueur libre est plus courte que le tiers de la canne"
                                           : std::string("la canne ne peut pas fléchir : ") + error.what();
            }
        },
        [&] { result.modes = measures::rodModes(rod, settings.deflection.modulus, input.clamp, settings.tipMass); },
        [&] { result.mass = measures::massProperties(rod, {rod.caneDensity, rod.varnishWeight}); },
    };
    runTogether(jobs);
    return result;
}

}  // namespace kalmor
