// Matching the Common Cents figures and the action of another rod: round trips
// from the Garrison curve on the same rod and line, the reference on itself,
// the ERN of another line, and a target out of reach. The figures expected are
// those of the core's Common Cents on tapers computed here.
#include <gtest/gtest.h>

#include <cmath>

#include "bench/match/DesignMatch.h"
#include "bench/match/MatchRefused.h"
#include "core/calc/DesignDeflection.h"
#include "core/calc/GarrisonCurve.h"
#include "core/calc/TaperComputation.h"
#include "core/design/LineClass.h"
#include "core/measures/CommonCents.h"
#include "tests/support/DesignOf.h"
#include "tests/support/Fixtures.h"

namespace kalmor::bench {
namespace {

RodDesign fixtureDesign(const std::string& name) { return test::designOf(test::fixture(name)); }

measures::CommonCents commonCentsOf(RodDesign design) {
    ProgressListener quiet;
    computeTaper(design, quiet);
    return measures::commonCents(deflectionInputOf(design, {}), design.rodLength);
}

RodDesign withGarrisonCurve(RodDesign design) {
    placeGarrisonCurve(design);
    return design;
}

// SEPT4 with EVIDEE's curve: another rod of SEPT4's length and line.
RodDesign sept4WithEvideesCurve() {
    RodDesign design = fixtureDesign("SEPT4.KLR");
    design.stressCurve = fixtureDesign("EVIDEE.KLR").stressCurve;
    return design;
}

TEST(ActionMatch, ReachesTheErnAndActionAngleOfAnotherDesignFromTheGarrisonCurve) {
    for (const RodDesign& wanted : {fixtureDesign("EVIDEE.KLR"), sept4WithEvideesCurve()}) {
        const RodDesign garrison = withGarrisonCurve(wanted);
        const measures::CommonCents target = commonCentsOf(wanted), start = commonCentsOf(garrison);
        ASSERT_GT(std::fabs(start.ern - target.ern), 0.1) << wanted.rodName;
        const MatchResult result =
            matchDesign(garrison, {{MeasureKind::ern, target.ern}, {MeasureKind::actionAngle, target.actionAngle}}, {});
        EXPECT_EQ(result.factor.coefficients.size(), 2u);
        const measures::CommonCents reached = commonCentsOf(factoredDesign(garrison, result.factor));
        EXPECT_NEAR(reached.ern, target.ern, 0.05) << wanted.rodName;
        EXPECT_NEAR(reached.actionAngle, target.actionAngle, 0.1) << wanted.rodName;
        EXPECT_DOUBLE_EQ(result.targets[0].achieved, reached.ern);
        EXPECT_DOUBLE_EQ(result.targets[1].achieved, reached.actionAngle);
        EXPECT_NE(result.end, MatchEnd::leastSquares);
    }
}

TEST(ActionMatch, LikeItselfGivesItsOwnCurveBack) {
    const RodDesign evidee = fixtureDesign("EVIDEE.KLR");
    const std::vector<MatchTarget> targets = targetsLike(evidee, evidee, std::nullopt, {});
    const MatchResult result = matchDesign(evidee, targets, {});
    EXPECT_EQ(result.factor.coefficients.size(), 3u);
    for (int x = 0; x <= evidee.rodLength; ++x)
        EXPECT_NEAR(result.design.stressCurve[x], evidee.stressCurve[x], 1e-3 * evidee.stressCurve[x]) << x;
}

TEST(ActionMatch, TheTargetsOfALikeAreTheReferencesActionAtTheNewLine) {
    const RodDesign sept4 = fixtureDesign("SEPT4.KLR"), evidee = fixtureDesign("EVIDEE.KLR");
    const measures::CommonCents reference = commonCentsOf(evidee);
    const std::vector<MatchTarget> targets = targetsLike(evidee, sept4, std::nullopt, {});
    ASSERT_EQ(targets.size(), 4u);
    // The ERN moves by the difference of the lines on the ERN scale: SEPT4's
    // 0.0085 g/cm against EVIDEE's 0.0099 g/cm, nearly a class lighter.
    const double lighter = measures::lineClassNumber(static_cast<double>(lineClassOf(sept4.lineWeight).grains)) -
                           measures::lineClassNumber(static_cast<double>(lineClassOf(evidee.lineWeight).grains));
    EXPECT_NEAR(lighter, -0.99, 0.01);
    EXPECT_EQ(targets[0].kind, MeasureKind::ern);
    EXPECT_NEAR(targets[0].value, reference.ern + lighter, 1e-12);
    EXPECT_EQ(targets[1].kind, MeasureKind::actionAngle);
    EXPECT_DOUBLE_EQ(targets[1].value, reference.actionAngle);
    EXPECT_DOUBLE_EQ(targets[2].value, reference.sdlShape.bendShares[0]);
    EXPECT_DOUBLE_EQ(targets[3].value, reference.sdlShape.bendShares[1]);
    EXPECT_EQ(targetsLike(evidee, sept4, 4.5, {})[0].value, 4.5);

    // SEPT4 made to bend like EVIDEE: its action angle and thirds, fitted together.
    const MatchResult result = matchDesign(sept4, targets, {});
    EXPECT_EQ(result.end, MatchEnd::leastSquares);
    const measures::CommonCents reached = commonCentsOf(result.design);
    EXPECT_NEAR(reached.ern, targets[0].value, 0.05);
    EXPECT_NEAR(reached.actionAngle, reference.actionAngle, 0.2);
    EXPECT_NEAR(reached.sdlShape.bendShares[0], reference.sdlShape.bendShares[0], 0.005);
}

// A fast action far beyond the family: the butt's stress would have to fall to nothing.
TEST(ActionMatch, RefusesAnActionAngleOutOfReach) {
    const RodDesign garrison = withGarrisonCurve(fixtureDesign("EVIDEE.KLR"));
    const measures::CommonCents start = commonCentsOf(garrison);
    try {
        matchDesign(garrison, {{MeasureKind::ern, start.ern}, {MeasureKind::actionAngle, 85}}, {});
        FAIL() << "an action angle of 85 degrees matched";
    } catch (const MatchRefused& refusal) {
        EXPECT_EQ(refusal.failure(), MatchFailure::stressOutOfRange);
        EXPECT_STREQ(refusal.what(), "cibles hors de portée des courbes a + b·x/L fois celle de la canne : pour l'approcher, "
                                     "la contrainte du point à 213 cm tomberait sous 1 kg/cm2, la plus petite d'une courbe");
    }
}

}  // namespace
}  // namespace kalmor::bench
