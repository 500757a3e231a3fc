// Times the elastica of the tests' typical 240 cm rod (Garrison curve, a grip
// of 30 cm, its own weight, guides and ferrule): the shape under one tip load,
// the search for the load that drops the tip a third of the free length, and
// every measure of the rod maker (SDL, PR, TP, two modes in three cases, swing
// weight). Each iteration starts from a new solver, as one run of kalmor-calc does.
#include <benchmark/benchmark.h>

#include "core/calc/DesignDeflection.h"
#include "core/calc/DesignMeasures.h"
#include "core/calc/GarrisonCurve.h"
#include "core/calc/TaperComputation.h"
#include "core/deflection/DeflectionSolver.h"
#include "tests/support/TypicalRod.h"

namespace kalmor {
namespace {

RodDesign benchDesign() {
    RodDesign design = test::typicalDesign(240);
    design.handleLength = 20;
    design.reelSeatLength = 10;
    placeGarrisonCurve(design);
    ProgressListener silent;
    computeTaper(design, silent);
    return design;
}

deflection::DeflectionInput benchRod() { return deflectionInputOf(benchDesign(), {}); }

void ShapeUnderOneLoad(benchmark::State& state) {
    const deflection::DeflectionInput input = benchRod();
    const double load = static_cast<double>(state.range(0));
    for (auto _ : state) {
        deflection::DeflectionSolver solver(input);
        benchmark::DoNotOptimize(solver.solve(load).tipDrop);
    }
}

void ThirdLoad(benchmark::State& state) {
    const deflection::DeflectionInput input = benchRod();
    for (auto _ : state) {
        deflection::DeflectionSolver solver(input);
        benchmark::DoNotOptimize(solver.thirdLoad());
    }
}

void AllMeasures(benchmark::State& state) {
    const RodDesign design = benchDesign();
    for (auto _ : state) benchmark::DoNotOptimize(designMeasures(design, {}).mass.swingWeight);
}

BENCHMARK(ShapeUnderOneLoad)->Arg(10)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThirdLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(AllMeasures)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalmor

BENCHMARK_MAIN();
