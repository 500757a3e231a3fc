#include <gtest/gtest.h>

#include <string>

#include "bench/BenchError.h"
#include "bench/MeasuredProfile.h"
#include "core/errors/ProgramError.h"
#include "tests/support/TypicalRod.h"

namespace kalmor::test {
namespace {

using bench::readProfileCsv;

TEST(MeasuredProfile, ReadsCentimetresAndMillimetresOrInchesAtTheNearestCentimetre) {
    const FloatTable metric = readProfileCsv("Position (cm);Diamètre (mm)\n0;1.6\n\n99.5;7.62\n", 100);
    EXPECT_EQ(metric.upperBound(), 100);
    // Millimetres are stored as typed, then divided by 10 as the manual entry does.
    EXPECT_EQ(metric[0], static_cast<float>(1.6f / 10.0L));
    EXPECT_EQ(metric[100], static_cast<float>(7.62f / 10.0L));  // 99.5 cm: the half goes to the even centimetre
    EXPECT_EQ(metric[50], 0.0f);     // not measured
    // 10 in = 25.4 cm, at 25; 0.25 in = 0.635 cm.
    const FloatTable imperial = readProfileCsv("position inches, diameter in\n10, 0.25\n", 30);
    EXPECT_EQ(imperial[25], static_cast<float>(0.25L * 2.54L));
}

TEST(MeasuredProfile, RefusesWhatIsNotAProfileAsAnUnusableInput) {
    const struct {
        const char* csv;
        const char* message;
    } cases[] = {
        {"", "en-tête attendu : position,diamètre avec leurs unités"},
        {"cm,in\n0,1\n", "unités de l'en-tête inconnues (cm et mm, ou in et in) : cm,in"},
        {"cm,mm\n0,1,2\n", "ligne 2 : deux nombres attendus"},
        {"cm,mm\n0,1\nzéro,1\n", "ligne 3 : deux nombres attendus"},
        {"cm,mm\n101,1\n", "ligne 2 : position hors de la canne"},
        {"cm,mm\n-1,1\n", "ligne 2 : position hors de la canne"},
    };
    for (const auto& c : cases) {
        try {
            readProfileCsv(c.csv, 100);
            ADD_FAILURE() << c.csv;
        } catch (const bench::UnusableInput& error) {
            EXPECT_STREQ(error.what(), c.message) << c.csv;
            EXPECT_EQ(error.status(), bench::ExitStatus::fileError);
        }
    }
}

TEST(MeasuredProfile, IsJoinedByStraightLinesBetweenThePointsMeasured) {
    RodDesign design = typicalDesign(100);
    bench::takeMeasuredProfile(design, "cm,mm\n0,2\n100,12\n");
    ASSERT_EQ(design.taperProfile.upperBound(), 100);
    EXPECT_EQ(design.taperProfile[0], 0.2f);
    EXPECT_EQ(design.taperProfile[100], 1.2f);
    EXPECT_NEAR(design.taperProfile[50], 0.7f, 1e-6f);
}

TEST(MeasuredProfile, AFrenchSpreadsheetsSemicolonsAndDecimalCommasAreRead) {
    const FloatTable french = readProfileCsv("Position (cm);Diamètre (mm)\n0;1,6\n50,5;5,25\n100;7,62\n", 100);
    const FloatTable plain = readProfileCsv("cm,mm\n0,1.6\n50.5,5.25\n100,7.62\n", 100);
    for (const int p : {0, 50, 100}) EXPECT_EQ(french[p], plain[p]) << p;
    EXPECT_EQ(french[50], static_cast<float>(5.25f / 10.0L));  // 50.5 cm: the half to the even centimetre
}

TEST(MeasuredProfile, AProfileThatStopsBeforeTheButtIsRefusedSayingWhere) {
    RodDesign design = typicalDesign(213);
    try {
        bench::takeMeasuredProfile(design, "cm,mm\n0,1.6\n150,5\n");
        ADD_FAILURE() << "taken";
    } catch (const bench::CalculationRefused& error) {
        EXPECT_STREQ(error.what(), "le profil s'arrête à 150 cm, avant le talon (213 cm) : il doit aller jusqu'au talon");
        EXPECT_EQ(error.status(), bench::ExitStatus::refused);
    }
}

TEST(MeasuredProfile, OnARodLengthTheProgramRefusesIsItsProgramError) {
    RodDesign design = typicalDesign(100);
    design.rodLength = 0;
    EXPECT_THROW(bench::takeMeasuredProfile(design, "cm,mm\n0,2\n"), ProgramError);
}

}  // namespace
}  // namespace kalmor::test
