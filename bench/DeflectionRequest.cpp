#include "bench/DeflectionRequest.h"

#include <stdexcept>

#include "bench/BenchError.h"
#include "bench/MeasuredProfile.h"
#include "core/calc/DesignDeflection.h"
#include "core/calc/LoadModel.h"
#include "core/calc/TaperComputation.h"
#include "core/deflection/DeflectionSolver.h"
#include "core/design/DesignChecks.h"
#include "core/numbers/DecimalText.h"

namespace kalmor::bench {
namespace {

std::string grams(double load) { return significantDigits(load, 6) + " g"; }

}  // namespace

RodDesign profiledDesign(RodDesign design, const std::optional<std::string>& profileCsv) {
    if (!profileCsv) {
        ProgressListener quiet;
        computeTaper(design, quiet);
        return design;
    }
    takeMeasuredProfile(design, *profileCsv);
    checkProfileUsable(design);
    design.hollowStart = 0;
    for (int i = 1; i <= design.rodLength; ++i) updateHollowStart(design, i);
    return design;
}

namespace {

DeflectionSettings settingsOf(const DeflectionRequest& request, const RodDesign& design) {
    DeflectionSettings settings;
    settings.clamp = request.clamp;
    if (request.modulus) settings.modulus = *request.modulus;
    settings.selfWeight = request.selfWeight;
    const double clamp = settings.clamp.value_or(topOfGrip(design));
    if (!(clamp > 0 && clamp <= design.rodLength)) {
        const std::string length = " (la canne mesure " + std::to_string(design.rodLength) + " cm)";
        if (settings.clamp) throw UsageError("--clamp hors de la canne : " + shortNumber(clamp) + length);
        throw CalculationRefused("la poignée et le porte-moulinet couvrent toute la canne" + length +
                                 " : donner l'encastrement avec --clamp");
    }
    return settings;
}

deflection::DeflectionSolver solverOf(const RodDesign& design, const DeflectionSettings& settings) {
    try {
        return deflection::DeflectionSolver(deflectionInputOf(design, settings));
    } catch (const deflection::Unbendable& error) {
        throw CalculationRefused(std::string("la canne ne peut pas fléchir : ") + error.what());
    }
}

std::string noConvergenceMessage(const deflection::NoConvergence& error, bool selfWeight) {
    if (error.load() == 0) return "pas de convergence sous le seul poids propre de la canne";
    const std::string failed = "pas de convergence sous une charge de " + grams(error.load());
    if (error.largestSolved() > 0) return failed + " : la plus grande charge résolue est de " + grams(error.largestSolved());
    return failed + ", ni sous aucune charge plus petite" +
           (selfWeight ? " : le poids propre seul courbe déjà la canne au-delà de ce que le calcul résout" : "");
}

void solveAll(const DeflectionRequest& request, deflection::DeflectionSolver& solver, DeflectionReport& report) {
    try {
        for (const double load : request.loads) report.shapes.push_back(solver.solve(load));
        if (request.third) {
            report.thirdLoad = solver.thirdLoad();
            report.shapes.push_back(solver.solve(*report.thirdLoad));
        }
    } catch (const deflection::NoConvergence& error) {
        throw CalculationRefused(noConvergenceMessage(error, request.selfWeight));
    } catch (const deflection::DropOutOfReach& error) {
        throw CalculationRefused("la canne sous son propre poids descend déjà de " + shortNumber(error.dropWithoutTipLoad()) +
                                 " cm, plus du tiers de la longueur libre : pas de charge du tiers");
    }
}

}  // namespace

DeflectionReport deflect(const RodDesign& design, const DeflectionRequest& request) {
    const DeflectionSettings settings = settingsOf(request, design);
    deflection::DeflectionSolver solver = solverOf(design, settings);
    DeflectionReport report;
    report.rodName = design.rodName;
    report.modulus = settings.modulus;
    report.clamp = solver.freeLength();
    report.selfWeight = settings.selfWeight;
    solveAll(request, solver, report);
    return report;
}

}  // namespace kalmor::bench
