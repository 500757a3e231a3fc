#include "core/measures/CommonCents.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/deflection/DeflectionSolver.h"
#include "core/jobs/RunTogether.h"
#include "core/numbers/AftmClasses.h"
#include "core/numbers/Units.h"

namespace kalmor::measures {
namespace {

constexpr double grainsPerHeadGrain = 12.41;
constexpr double headWeightOffset = 15.4;

}  // namespace

double lineClassNumber(double headWeight) {
    const auto centre = [](int number) { return static_cast<double>(classCentreGrains(number)); };
    // The class below the weight, or the first or the last but one beyond the table.
    int number = 1;
    while (number + 1 < aftmClassCount && headWeight > centre(number + 1)) ++number;
    return number + (headWeight - centre(number)) / (centre(number + 1) - centre(number));
}

int centsFor(double grams) { return static_cast<int>(std::ceil(grams / gramsPerCent - 1e-9)); }

double effectiveRodNumber(double loadGrams) {
    const double grains = loadGrams / static_cast<double>(gramsPerGrain);
    return lineClassNumber(grains / grainsPerHeadGrain + headWeightOffset);
}

ActionClass actionClassOf(double actionAngle) {
    if (actionAngle < 59) return ActionClass::slow;
    if (actionAngle < 63) return ActionClass::moderate;
    if (actionAngle <= 66) return ActionClass::moderateFast;
    return ActionClass::fast;
}

std::string actionClassName(ActionClass action) {
    switch (action) {
        case ActionClass::slow: return "lente";
        case ActionClass::moderate: return "moyenne";
        case ActionClass::moderateFast: return "moyenne-rapide";
        case ActionClass::fast: return "rapide";
    }
    return {};
}

std::string actionClassKey(ActionClass action) {
    switch (action) {
        case ActionClass::slow: return "slow";
        case ActionClass::moderate: return "moderate";
        case ActionClass::moderateFast: return "moderate-fast";
        case ActionClass::fast: return "fast";
    }
    return {};
}

DropLoad loadForDrop(const deflection::DeflectionInput& input, double drop) {
    deflection::DeflectionSolver solver(input);
    const double grams = solver.loadForDrop(drop);
    return {grams, solver.solve(grams)};
}

DropLoad staticDeflectionLoad(const deflection::DeflectionInput& input, double rodLength) {
    return loadForDrop(input, rodLength / 3);
}

std::optional<TipPowerLoad> tipPowerLoad(const deflection::DeflectionInput& input) {
    // Each overhang's load, found at the same time as the others'.
    std::vector<double> overhangs;
    for (int feet = 1; feet * centimetresPerFoot <= input.clamp; ++feet) overhangs.push_back(feet * centimetresPerFoot);
    std::vector<std::optional<double>> loads(overhangs.size());
    std::vector<std::function<void()>> jobs;
    for (std::size_t i = 0; i < overhangs.size(); ++i)
        jobs.emplace_back([&, i] {
            deflection::DeflectionInput overhang = input;
            overhang.clamp = overhangs[i];
            try {
                loads[i] = deflection::DeflectionSolver(overhang).loadForDrop(overhang.clamp / 3);
            } catch (const deflection::DropOutOfReach&) {
                // Its own weight drops this overhang a third already: no load to count.
            }
        });
    runTogether(jobs);
    std::optional<TipPowerLoad> least;
    for (std::size_t i = 0; i < overhangs.size(); ++i)
        if (loads[i] && (!least || *loads[i] < least->grams)) least = TipPowerLoad{*loads[i], overhangs[i]};
    return least;
}

CommonCents commonCents(const deflection::DeflectionInput& input, double rodLength) {
    // The three loads found at the same time; a failure of the static
    // deflection load, the first, is the measures' own.
    std::optional<DropLoad> sdl, pr;
    std::optional<TipPowerLoad> tip;
    const std::function<void()> jobs[] = {
        [&] { sdl = staticDeflectionLoad(input, rodLength); },
        [&] {
            try {
                pr = loadForDrop(input, rodLength / 2);
            } catch (const std::invalid_argument&) {
                // Half the length is beyond the free length.
            } catch (const deflection::NoConvergence&) {
                // The load is too large to solve: no reservoir to state.
            }
        },
        [&] {
            try {
                tip = tipPowerLoad(input);
            } catch (const deflection::NoConvergence&) {
                // An overhang that cannot be solved leaves the tip power unknown.
            }
        },
    };
    runTogether(jobs);
    CommonCents measures;
    measures.sdlGrams = sdl->grams;
    measures.sdlCents = centsFor(sdl->grams);
    measures.ern = effectiveRodNumber(sdl->grams);
    measures.actionAngle = sdl->shape.tipAngle;
    measures.actionClass = actionClassOf(measures.actionAngle);
    measures.dbi = measures.ern / measures.actionAngle;
    measures.sdlShape = sdl->shape;
    if (pr) {
        measures.powerReservoir = effectiveRodNumber(pr->grams);
        measures.prShape = pr->shape;
    }
    if (tip) {
        measures.tipPower = effectiveRodNumber(tip->grams);
        measures.tipPowerOverhang = tip->overhang;
    }
    return measures;
}

}  // namespace kalmor::measures
