// Times matches of the tests' typical 240 cm rod (a grip of 30 cm, its own
// weight, guides and ferrule) from the Garrison curve to the same rod with a
// steeper curve: its drops under three hung loads, its ERN and action angle,
// and its whole action (--like); each iteration a whole match, tapers and
// deflections included.
#include <benchmark/benchmark.h>

#include "bench/match/DesignMatch.h"
#include "core/calc/GarrisonCurve.h"
#include "core/calc/TaperComputation.h"
#include "core/deflection/DeflectionSolver.h"
#include "core/measures/CommonCents.h"
#include "tests/support/TypicalRod.h"

namespace kalmor {
namespace {

RodDesign garrisonRod() {
    RodDesign design = test::typicalDesign(240);
    design.handleLength = 20;
    design.reelSeatLength = 10;
    placeGarrisonCurve(design);
    return design;
}

RodDesign steeperRod(const RodDesign& base) {
    RodDesign steeper = bench::factoredDesign(base, bench::StressFactor{{1.1, -0.25, 0.1}});
    ProgressListener silent;
    computeTaper(steeper, silent);
    return steeper;
}

std::vector<bench::MatchTarget> dropsOfASteeperCurve(const RodDesign& base) {
    deflection::DeflectionSolver solver(deflectionInputOf(steeperRod(base), {}));
    std::vector<bench::MatchTarget> targets;
    for (const double load : {10.0, 40.0, 120.0})
        targets.push_back({bench::MeasureKind::hangDrop, solver.solve(load).tipDrop, load});
    return targets;
}

void MatchOfThreeDrops(benchmark::State& state) {
    const RodDesign base = garrisonRod();
    const std::vector<bench::MatchTarget> targets = dropsOfASteeperCurve(base);
    for (auto _ : state) benchmark::DoNotOptimize(bench::matchDesign(base, targets, {}).iterations);
}

void MatchOfErnAndActionAngle(benchmark::State& state) {
    const RodDesign base = garrisonRod(), steeper = steeperRod(base);
    const measures::CommonCents wanted = measures::commonCents(deflectionInputOf(steeper, {}), steeper.rodLength);
    const std::vector<bench::MatchTarget> targets{{bench::MeasureKind::ern, wanted.ern},
                                                  {bench::MeasureKind::actionAngle, wanted.actionAngle}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::matchDesign(base, targets, {}).iterations);
}

void MatchLikeAnother(benchmark::State& state) {
    const RodDesign base = garrisonRod(), steeper = steeperRod(base);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::matchDesign(base, bench::targetsLike(steeper, base, std::nullopt, {}), {}).iterations);
}

BENCHMARK(MatchOfThreeDrops)->Unit(benchmark::kMillisecond);
BENCHMARK(MatchOfErnAndActionAngle)->Unit(benchmark::kMillisecond);
BENCHMARK(MatchLikeAnother)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalmor

BENCHMARK_MAIN();
