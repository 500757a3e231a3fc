#include "bench/match/MatchTargets.h"

#include <algorithm>
#include <stdexcept>

#include "bench/match/MatchRefused.h"
#include "core/calc/TaperComputation.h"
#include "core/deflection/DeflectionSolver.h"
#include "core/deflection/InputCheck.h"
#include "core/design/LineClass.h"
#include "core/measures/CommonCents.h"
#include "core/numbers/DecimalText.h"

namespace kalmor::bench {
namespace {

// A load as the deflection names it: at most two decimals, no trailing zeros.
std::string gramsText(double load) {
    std::string text = fixedDecimals(load, 2);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text + " g";
}

bool needsTheSdl(const MatchTarget& target) { return target.kind != MeasureKind::hangDrop; }

double measureUnder(const MatchTarget& target, deflection::DeflectionSolver& solver,
                    const std::optional<measures::DropLoad>& sdl) {
    switch (target.kind) {
        case MeasureKind::hangDrop: return solver.solve(target.load).tipDrop;
        case MeasureKind::ern: return measures::effectiveRodNumber(sdl->grams);
        case MeasureKind::actionAngle: return sdl->shape.tipAngle;
        case MeasureKind::tipBendShare: return sdl->shape.bendShares[0];
        case MeasureKind::middleBendShare: return sdl->shape.bendShares[1];
    }
    return 0;
}

// The class of the design's line on the ERN scale.
double lineNumber(const RodDesign& design) {
    return measures::lineClassNumber(static_cast<double>(lineClassOf(design.lineWeight).grains));
}

RodDesign computedCopy(RodDesign design) {
    ProgressListener quiet;
    computeTaper(design, quiet);
    return design;
}

}  // namespace

bool isFitted(MeasureKind kind) { return kind == MeasureKind::hangDrop; }

std::string targetName(const MatchTarget& target) {
    switch (target.kind) {
        case MeasureKind::hangDrop: return "abaissement sous " + gramsText(target.load);
        case MeasureKind::ern: return "ERN";
        case MeasureKind::actionAngle: return "angle d'action (AA)";
        case MeasureKind::tipBendShare: return "flexion du tiers de la pointe";
        case MeasureKind::middleBendShare: return "flexion du tiers du milieu";
    }
    return {};
}

std::string measureText(const MatchTarget& target, double measure) {
    switch (target.kind) {
        case MeasureKind::hangDrop: return fixedDecimals(measure, 2) + " cm";
        case MeasureKind::ern: return fixedDecimals(measure, 2);
        case MeasureKind::actionAngle: return fixedDecimals(measure, 2) + "°";
        case MeasureKind::tipBendShare:
        case MeasureKind::middleBendShare: return fixedDecimals(measure * 100, 2) + " %";
    }
    return {};
}

std::vector<double> measuresOf(const RodDesign& design, const std::vector<MatchTarget>& targets,
                               const DeflectionSettings& settings) {
    try {
        const deflection::DeflectionInput input = deflectionInputOf(design, settings);
        deflection::DeflectionSolver solver(input);
        std::optional<measures::DropLoad> sdl;
        if (std::any_of(targets.begin(), targets.end(), needsTheSdl))
            sdl = measures::staticDeflectionLoad(input, design.rodLength);
        std::vector<double> measured;
        for (const MatchTarget& target : targets) measured.push_back(measureUnder(target, solver, sdl));
        return measured;
    } catch (const deflection::Unbendable& error) {
        throw MatchRefused(MatchFailure::noMeasure, std::string("la canne ne peut pas fléchir : ") + error.what());
    } catch (const deflection::NoConvergence& error) {
        throw MatchRefused(MatchFailure::noMeasure, std::string("la flexion de la canne ne se résout pas : ") + error.what());
    } catch (const deflection::DropOutOfReach& error) {
        throw MatchRefused(MatchFailure::noMeasure, "la canne sous son propre poids descend déjà de " +
                                                        fixedDecimals(error.dropWithoutTipLoad(), 2) +
                                                        " cm, plus du tiers de sa longueur : pas de SDL");
    } catch (const std::invalid_argument& error) {
        throw MatchRefused(MatchFailure::noMeasure, std::string("pas de SDL : ") + error.what());
    }
}

std::vector<MatchTarget> targetsLike(const RodDesign& reference, const RodDesign& design, std::optional<double> ern,
                                     const DeflectionSettings& settings) {
    const std::vector<MatchTarget> action{{MeasureKind::ern, 1}, {MeasureKind::actionAngle, 1},
                                          {MeasureKind::tipBendShare, 1}, {MeasureKind::middleBendShare, 1}};
    DeflectionSettings ownGrip = settings;
    ownGrip.clamp.reset();
    const std::vector<double> measured = measuresOf(computedCopy(reference), action, ownGrip);
    std::vector<MatchTarget> targets = action;
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i].value = measured[i];
    targets[0].value = ern.value_or(measured[0] + lineNumber(design) - lineNumber(reference));
    return targets;
}

}  // namespace kalmor::bench
