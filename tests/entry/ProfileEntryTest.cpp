#include <gtest/gtest.h>

#include "core/numbers/Formats.h"
#include "taper/ProfileEntry.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

void setRod(Scenario& s, int16_t length) { s.session.design.rodLength = length; }

// A profile of the kind the calculation leaves: a diameter at every centimetre.
void setComputedProfile(Scenario& s, int length) {
    recreateTable(s.session.design.taperProfile, length);
    for (int i = 0; i <= length; ++i) s.session.design.taperProfile[i] = 0.1f + 0.002f * static_cast<float>(i);
}

std::string shownMm(float cm) { return formatPicture("##.##", static_cast<long double>(cm) * 10); }

TEST(ProfileEntry, RodWithoutLengthIsProgramErrorOne) {
    Scenario s;
    s.keys({"F3", "F1"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 24), "Erreur PROGRAMME n° :  1") << s.dump();
    EXPECT_EQ(s.text(13, 5, 41), "La longueur de la canne est égale à zéro.");
    EXPECT_EQ(s.session.design.taperProfile.upperBound(), 1);
}

TEST(ProfileEntry, ComputedProfileIsListedEveryFiveCentimetresInThreeColumns) {
    Scenario s;
    setRod(s, 200);
    setComputedProfile(s, 200);
    s.expectToStopWaitingForKey().run(enterProfile);
    EXPECT_EQ(s.text(22, 2, 44), "Entrez 000 comme position pour tout effacer.") << s.dump();
    EXPECT_EQ(s.text(24, 3, 28), "longueur de la canne :  200 ");
    EXPECT_EQ(s.text(23, 40, 29), "Position :         Diamètre :");
    EXPECT_EQ(s.text(2, 4, 9), "  0  1.00");
    EXPECT_EQ(s.text(3, 4, 9), "  5  1.10");
    EXPECT_EQ(s.text(21, 4, 9), " 95  2.90");
    EXPECT_EQ(s.text(2, 17, 9), "100  3.00");
    EXPECT_EQ(s.text(21, 17, 9), "195  4.90");
    EXPECT_EQ(s.text(2, 30, 9), "200  5.00");
    EXPECT_EQ(s.text(3, 30, 9), std::string(9, ' '));
    EXPECT_EQ(s.text(2, 43, 9), std::string(9, ' '));
    EXPECT_EQ(s.text(23, 2, 38), std::string(38, ' '));
    EXPECT_EQ(s.text(24, 31, 49), std::string(49, ' '));  // one page: no page line
    EXPECT_TRUE(s.reverseAt(23, 51));
    EXPECT_TRUE(s.reverseAt(23, 52));
    EXPECT_FALSE(s.reverseAt(23, 53));
    EXPECT_EQ(s.console.cursorColumn(), 53);
}

TEST(ProfileEntry, LeavingAtOnceJoinsTheFiveCentimetreSamples) {
    Scenario s;
    setRod(s, 200);
    setComputedProfile(s, 200);
    for (int i = 0; i <= 200; i += 5) if (i < 200) s.session.design.taperProfile[i + 2] += 0.01f;
    bool returned = false;
    s.keys({"Enter"}).run([&](Session& x) {
        enterProfile(x);
        returned = true;
    });
    ASSERT_TRUE(returned);
    const FloatTable& profile = s.session.design.taperProfile;
    ASSERT_EQ(profile.upperBound(), 200);
    EXPECT_FLOAT_EQ(profile[0], 0.1f);
    EXPECT_FLOAT_EQ(profile[2], 0.104f);  // the bump at 2 is gone: a straight line from 0 to 5
    EXPECT_FLOAT_EQ(profile[200], 0.5f);
}

TEST(ProfileEntry, TwoTypedPointsGiveTheMiddleDiameter) {
    Scenario s;
    setRod(s, 200);
    s.keys({"0", "Enter", "1.6", "Enter", "200", "Enter", "8", "Enter"}).expectToStopWaitingForKey().run(enterProfile);
    EXPECT_EQ(s.text(2, 4, 9), "  0  1.60") << s.dump();
    EXPECT_EQ(s.text(3, 4, 9), "200  8.00");
    s.keys({"0", "Enter", "1.6", "Enter", "200", "Enter", "8", "Enter", "Enter"}).run(enterProfile);
    const FloatTable& profile = s.session.design.taperProfile;
    ASSERT_EQ(profile.upperBound(), 200);
    EXPECT_EQ(shownMm(profile[100]), " 4.80");
    EXPECT_FLOAT_EQ(profile[100], 0.48f);
}

TEST(ProfileEntry, ShorterProfileTableStartsWithoutPointsPastIt) {
    Scenario s;
    setRod(s, 200);
    setComputedProfile(s, 100);  // made for a rod of 100 cm
    s.keys({"Enter"}).run(enterProfile);
    const FloatTable& profile = s.session.design.taperProfile;
    ASSERT_EQ(profile.upperBound(), 200);
    EXPECT_FLOAT_EQ(profile[100], 0.3f);
    EXPECT_EQ(profile[101], 0.0f);
    EXPECT_EQ(profile[200], 0.0f);
}

TEST(ProfileEntry, StartupProfileHasNoPointButTheTip) {
    Scenario s;
    setRod(s, 200);
    s.expectToStopWaitingForKey().run(enterProfile);
    for (int row = 2; row <= 21; ++row) EXPECT_EQ(s.text(row, 2, 78), std::string(78, ' ')) << row << s.dump();
}

TEST(ProfileEntry, TypedPointsEditTheList) {
    using Points = std::vector<std::pair<int, float>>;
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        Points expected;  // the points of the profile built on leaving
    };
    const Case cases[] = {
        {"empty diameter reuses the last", {"0", "Enter", "2", "Enter", "100", "Enter", "Enter"},
         {{0, 0.2f}, {100, 0.2f}}},
        {"zero removes", {"0", "Enter", "2", "Enter", "100", "Enter", "3", "Enter", "100", "Enter", "0", "Enter"},
         {{0, 0.2f}}},
        {"position beyond the rod", {"0", "Enter", "2", "Enter", "250", "Enter", "3", "Enter"}, {{0, 0.2f}}},
        {"position in letters is the tip", {"abc", "Enter", "2.5", "Enter"}, {{0, 0.25f}}},
        {"diameter in letters removes", {"0", "Enter", "2", "Enter", "0", "Enter", "xyz", "Enter"}, {}},
        {"rounded position", {"10.5", "Enter", "2", "Enter", "11.5", "Enter", "3", "Enter"},
         {{10, 0.2f}, {12, 0.3f}}},
        {"three zeros clear", {"0", "Enter", "2", "Enter", "000", "Enter", "5", "Enter", "3", "Enter"},
         {{5, 0.3f}}},
    };
    for (const Case& c : cases) {
        Scenario s;
        setRod(s, 200);
        for (const std::string& key : c.keys) s.keys({key});
        s.keys({"Enter"}).run(enterProfile);
        const FloatTable& profile = s.session.design.taperProfile;
        // The points are where the built profile changes slope; the cases keep
        // them far enough apart to read them back at their own positions.
        for (const auto& [position, diameter] : c.expected) {
            EXPECT_FLOAT_EQ(profile[position], diameter) << c.name;
        }
        const int firstAfter = c.expected.empty() ? 0 : c.expected.back().first + 1;
        for (int i = firstAfter; i <= profile.upperBound(); ++i)
            ASSERT_EQ(profile[i], 0.0f) << c.name << ": nothing past the last point, at " << i;
    }
}

TEST(ProfileEntry, ThreeZerosClearTheListing) {
    Scenario s;
    setRod(s, 200);
    setComputedProfile(s, 200);
    s.keys({"000", "Enter"}).expectToStopWaitingForKey().run(enterProfile);
    for (int row = 2; row <= 21; ++row) EXPECT_EQ(s.text(row, 2, 78), std::string(78, ' ')) << row << s.dump();
    EXPECT_TRUE(s.reverseAt(23, 51));
}

TEST(ProfileEntry, NegativeDiameterIsStoredButNotListed) {
    Scenario s;
    setRod(s, 10);
    s.keys({"0", "Enter", "2", "Enter", "4", "Enter", "-2", "Enter", "10", "Enter", "4", "Enter"})
        .expectToStopWaitingForKey().run(enterProfile);
    EXPECT_EQ(s.text(2, 4, 9), "  0  2.00") << s.dump();
    EXPECT_EQ(s.text(3, 4, 9), " 10  4.00");
    s.keys({"0", "Enter", "2", "Enter", "4", "Enter", "-2", "Enter", "10", "Enter", "4", "Enter", "Enter"})
        .run(enterProfile);
    EXPECT_FLOAT_EQ(s.session.design.taperProfile[4], -0.2f);
    EXPECT_FLOAT_EQ(s.session.design.taperProfile[7], 0.1f);
    EXPECT_FLOAT_EQ(s.session.lastProfileDiameter, 4.0f);
}

TEST(ProfileEntry, DecimalCommaIsAskedAgain) {
    Scenario s;
    setRod(s, 200);
    s.keys({"0", "Enter", "1,6", "Enter"}).expectToStopWaitingForKey().run(enterProfile);
    EXPECT_EQ(s.text(24, 1, 27), "Recommencer depuis le début") << s.dump();
    s.keys({"0", "Enter", "1,6", "Enter", "1.6", "Enter", "Enter"}).run(enterProfile);
    EXPECT_FLOAT_EQ(s.session.design.taperProfile[0], 0.16f);
}

TEST(ProfileEntry, PositionOutsideSixteenBitsIsRunTimeErrorSix) {
    Scenario s;
    setRod(s, 200);
    setComputedProfile(s, 200);
    s.keys({"F3", "F1", "40000", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 20), "Erreur BASIC n° :  6") << s.dump();
    EXPECT_FLOAT_EQ(s.session.design.taperProfile[2], 0.104f);  // the profile is left as it was
}

TEST(ProfileEntry, MoreThan120PointsArePagedByTheLastPositionTyped) {
    Scenario s;
    setRod(s, 700);
    setComputedProfile(s, 700);  // 141 points every 5 cm
    s.expectToStopWaitingForKey().run(enterProfile);
    EXPECT_EQ(s.text(2, 69, 9), "500 11.00") << s.dump();
    EXPECT_EQ(s.text(21, 69, 9), "595 12.90");
    EXPECT_EQ(s.text(24, 40, 8), "Page 1/2");
    for (int row = 2; row <= 24; ++row) EXPECT_EQ(s.text(row, 80, 1), "║") << row;

    s.keys({"652", "Enter", "13", "Enter"}).expectToStopWaitingForKey().run(enterProfile);
    EXPECT_EQ(s.text(2, 4, 9), "600 13.00") << s.dump();
    EXPECT_EQ(s.text(12, 4, 9), "650 14.00");
    EXPECT_EQ(s.text(13, 4, 9), "652 13.00");
    EXPECT_EQ(s.text(2, 17, 9), "695 14.90");
    EXPECT_EQ(s.text(3, 17, 9), "700 15.00");
    EXPECT_EQ(s.text(4, 17, 9), std::string(9, ' '));
    EXPECT_EQ(s.text(24, 40, 8), "Page 2/2");

    s.keys({"652", "Enter", "13", "Enter", "10", "Enter", "Enter"}).expectToStopWaitingForKey().run(enterProfile);
    EXPECT_EQ(s.text(2, 4, 9), "  0  1.00") << s.dump();
    EXPECT_EQ(s.text(4, 4, 9), " 10 13.00");  // the empty diameter is the last typed
    EXPECT_EQ(s.text(24, 40, 8), "Page 1/2");
}

TEST(ProfileEntry, WideNumbersStayInsideTheFrame) {
    Scenario s;
    setRod(s, 2000);
    recreateTable(s.session.design.taperProfile, 2000);
    for (int i = 0; i <= 2000; i += 5) s.session.design.taperProfile[i] = 123456.0f;
    s.expectToStopWaitingForKey().run(enterProfile);
    EXPECT_EQ(s.text(2, 4, 13), "  0 %1234560.") << s.dump();
    EXPECT_EQ(s.text(2, 69, 11), "500 %123456");
    for (int row = 2; row <= 24; ++row) EXPECT_EQ(s.text(row, 80, 1), "║") << row;
    EXPECT_EQ(s.text(24, 40, 8), "Page 1/4");
}

}  // namespace
}  // namespace kalmor::test
