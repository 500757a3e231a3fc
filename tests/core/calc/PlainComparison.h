#pragma once
// The two calculations on one path of the moment sums against the plain copy of
// their formulas: every table, float by float.
#include <gtest/gtest.h>

#include <string>

#include "core/calc/MomentSums.h"
#include "core/calc/StressFromProfile.h"
#include "core/calc/TaperComputation.h"
#include "tests/support/PlainCalculation.h"
#include "tests/support/SameBits.h"

namespace kalmor::test {

// The paths that this processor can run: the x87 everywhere, the wide one
// where the processor has it.
inline std::vector<MomentSumPath> pathsOfThisProcessor() {
    if (processorHasWideMomentSums()) return {MomentSumPath::x87, MomentSumPath::wide};
    return {MomentSumPath::x87};
}

inline ::testing::AssertionResult allOf(std::initializer_list<std::pair<const char*, ::testing::AssertionResult>> checks) {
    for (const auto& [table, check] : checks)
        if (!check) return ::testing::AssertionFailure() << table << " " << check.message();
    return ::testing::AssertionSuccess();
}

// The taper of the design on the path, against the plain taper. The design
// then holds the program's taper.
inline ::testing::AssertionResult taperIsPlain(RodDesign& design, MomentSumPath path) {
    const Plain plain = plainTaper(design);
    ProgressListener silent;
    CalculationTables work;
    work.sumPath = path;
    computeTaper(design, silent, work);
    return allOf({{"moments", sameBits(work.bendingMoments, plain.moments)},
                  {"weights", sameBits(work.segmentWeights, plain.weights)},
                  {"loads", sameBits(work.pointLoads, plain.loads)},
                  {"profile", sameBits(design.taperProfile, plain.profile)},
                  {"stress", sameBits(design.stressPerCm, plain.stress)},
                  {"hollow start", ::testing::AssertionResult(design.hollowStart == plain.hollowStart)}});
}

// The stress from the design's profile on the path, against the plain one.
inline ::testing::AssertionResult stressIsPlain(RodDesign& design, MomentSumPath path) {
    const Plain plain = plainStressFromProfile(design);
    ProgressListener silent;
    CalculationTables work;
    work.sumPath = path;
    computeStressFromProfile(design, silent, work);
    return allOf({{"moments", sameBits(work.bendingMoments, plain.moments)},
                  {"loads", sameBits(work.pointLoads, plain.loads)},
                  {"stress", sameBits(design.stressPerCm, plain.stress)},
                  {"curve", sameBits(design.stressCurve, plain.curve)},
                  {"profile", sameBits(design.taperProfile, plain.profile)},
                  {"hollow start", ::testing::AssertionResult(design.hollowStart == plain.hollowStart)}});
}

}  // namespace kalmor::test
