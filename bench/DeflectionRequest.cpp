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

DeflectionSettings deflectionSettingsOf(const RodDesign& design, std::optional<double> clamp,
                                        std::optional<double> modulus, bool selfWeight) {
    DeflectionSettings settings;
    settings.clamp = clamp;
    if (modulus) settings.modulus = *modulus;
    settings.selfWeight = selfWeight;
    const double held = settings.clamp.value_or(topOfGrip(design));
    if (!(held > 0 && held <= design.rodLength)) {
        const std::string length = " (la canne mesure " + std::to_string(design.rodLength) + " cm)";
        if (settings.clamp) throw UsageError("--clamp hors de la canne : " + shortNumber(held) + length);
        throw CalculationRefused("la poignée et le porte-moulinet couvrent toute la canne" + length +
                                 " : donner l'encastrement avec --clamp");
    }
    return settings;
}

namespace {

deflection::DeflectionSolver solverOf(const RodDesign& design, const DeflectionSettings& settings) {
    try {
        return deflection::DeflectionSolver(deflectionInputOf(design, settings));
    } catch (const deflection::Unbendable& error) {
        throw CalculationRefused(std::string("la canne ne peut pas fléchir : ") + error.what());
    }
}

}  // namespace

std::string noConvergenceMessage(const deflection::NoConvergence& error, deflection::DeflectionSolver& solver,
                                 bool selfWeight) {
    if (error.load() == 0) return "pas de convergence sous le seul poids propre de la canne";
    const std::string failed = "pas de convergence sous une charge de " + grams(error.load());
    if (const double largest = solver.largestSolved(); largest > 0)
        return failed + " : la plus grande charge résolue est de " + grams(largest);
    return failed + ", ni sous aucune charge plus petite" +
           (selfWeight ? " : le poids propre seul courbe déjà la canne au-delà de ce que le calcul résout" : "");
}

namespace {

void add(DeflectionReport& report, deflection::BentShape shape, ShapeKind kind) {
    report.shapes.push_back(std::move(shape));
    report.kinds.push_back(kind);
}

// A drop of the rod's whole length (SDL, PR) solved, or why it cannot be.
double loadForDrop(deflection::DeflectionSolver& solver, double drop, const char* what) {
    if (!(drop < solver.freeLength()))
        throw CalculationRefused(std::string("la longueur libre est trop courte pour ") + what);
    try {
        return solver.loadForDrop(drop);
    } catch (const deflection::DropOutOfReach& error) {
        throw CalculationRefused("la canne sous son propre poids descend déjà de " + shortNumber(error.dropWithoutTipLoad()) +
                                 " cm : pas de " + what);
    }
}

void solveAll(const DeflectionRequest& request, deflection::DeflectionSolver& solver, DeflectionReport& report) {
    try {
        for (const double load : request.loads) add(report, solver.solve(load), ShapeKind::load);
        if (request.third) {
            try {
                report.thirdLoad = solver.thirdLoad();
            } catch (const deflection::DropOutOfReach& error) {
                throw CalculationRefused("la canne sous son propre poids descend déjà de " +
                                         shortNumber(error.dropWithoutTipLoad()) +
                                         " cm, plus du tiers de la longueur libre : pas de charge du tiers");
            }
            add(report, solver.solve(*report.thirdLoad), ShapeKind::third);
        }
        if (request.sdl) {
            report.sdlLoad = loadForDrop(solver, report.rodLength / 3, "charge SDL (un tiers de la canne)");
            add(report, solver.solve(*report.sdlLoad), ShapeKind::sdl);
        }
        if (request.pr) {
            report.prLoad = loadForDrop(solver, report.rodLength / 2, "charge PR (la moitié de la canne)");
            add(report, solver.solve(*report.prLoad), ShapeKind::pr);
        }
    } catch (const deflection::NoConvergence& error) {
        throw CalculationRefused(noConvergenceMessage(error, solver, request.selfWeight));
    }
}

}  // namespace

DeflectionReport deflect(const RodDesign& design, const DeflectionRequest& request) {
    DeflectionSettings settings = deflectionSettingsOf(design, request.clamp, request.modulus, request.selfWeight);
    settings.measuredProfile = request.measuredProfile;
    deflection::DeflectionSolver solver = solverOf(design, settings);
    DeflectionReport report;
    report.rodName = design.rodName;
    report.modulus = settings.modulus;
    report.clamp = solver.freeLength();
    report.selfWeight = settings.selfWeight;
    report.rodLength = design.rodLength;
    solveAll(request, solver, report);
    return report;
}

}  // namespace kalmor::bench
