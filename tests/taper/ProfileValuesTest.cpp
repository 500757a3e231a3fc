#include <gtest/gtest.h>

#include <cstdio>

#include "core/calc/GarrisonCurve.h"
#include "taper/ProfileValues.h"
#include "tests/support/Scenario.h"
#include "tests/support/TypicalRod.h"
#include "tests/support/FramedRow.h"

namespace kalmor::test {
namespace {

// The slot of one position as the values screen writes it: "###" " " "##.##" " " "##.##".
std::string slot(int position, float diameter) {
    char text[40];
    std::snprintf(text, sizeof text, "%3d %5.2f %5.2f", position, diameter * 10.0, diameter * 5.0);
    return text;
}

// Shows the values screen on a profile of the given values per centimetre; it
// is left waiting for its key.
void showValues(Scenario& s, int16_t rodLength, int profileBound, float (*diameterAt)(int)) {
    s.session.design.rodLength = rodLength;
    recreateTable(s.session.design.taperProfile, profileBound);
    for (int i = 0; i <= profileBound; ++i) s.session.design.taperProfile[i] = diameterAt(i);
    s.expectToStopWaitingForKey().run([](Session& x) { showProfileValues(x); });
}

float evenTaper(int i) { return 0.16f + 0.0025f * static_cast<float>(i); }

TEST(ProfileValues, AfterTheTaperEveryFiveCentimetresInTwoHalves) {
    Scenario s;
    s.session.design = typicalDesign(240);
    placeGarrisonCurve(s.session.design);
    s.keys({"F3", "F2", " ", "F4"}).expectToStopWaitingForKey().runMenus();
    const FloatTable& profile = s.session.design.taperProfile;
    EXPECT_EQ(s.text(3, 3, 15), "  0  1.60  0.80") << s.dump();
    for (int k = 0; k < 20; ++k) {
        const int p = 10 * k;
        const int q = 200 + 10 * k;
        std::vector<std::pair<int, std::string>> texts = {{3, slot(p, profile[p])}, {23, slot(p + 5, profile[p + 5])}};
        if (q <= 240) texts.emplace_back(43, slot(q, profile[q]));
        if (q + 5 <= 240) texts.emplace_back(63, slot(q + 5, profile[q + 5]));
        EXPECT_EQ(s.row(3 + k), framedRow(texts)) << "row " << 3 + k;
    }
    EXPECT_EQ(s.text(7, 43, 3), "240");
    EXPECT_EQ(s.row(23), framedRow({}));
    EXPECT_EQ(s.text(25, 18, 39), " APPUYER SUR UNE TOUCHE POUR CONTINUER ");
}

TEST(ProfileValues, ShortRods) {
    struct Case {
        int16_t length;
        std::string row3;
    };
    const Case cases[] = {
        {0, framedRow({{3, "  0  1.60  0.80"}})},
        {4, framedRow({{3, "  0  1.60  0.80"}})},
        {5, framedRow({{3, "  0  1.60  0.80"}, {23, "  5  1.73  0.86"}})},
    };
    for (const Case& c : cases) {
        Scenario s;
        showValues(s, c.length, c.length, evenTaper);
        EXPECT_EQ(s.row(3), c.row3) << c.length << "\n" << s.dump();
        EXPECT_EQ(s.row(4), framedRow({}));
    }
}

TEST(ProfileValues, TwoMetresEndWithTheButtAloneInTheSecondHalf) {
    Scenario s;
    showValues(s, 200, 200, evenTaper);
    EXPECT_EQ(s.row(22), framedRow({{3, "190  6.35  3.18"}, {23, "195  6.48  3.24"}})) << s.dump();
    EXPECT_EQ(s.row(3), framedRow({{3, "  0  1.60  0.80"}, {23, "  5  1.73  0.86"}, {43, "200  6.60  3.30"}}));
    EXPECT_EQ(s.row(4), framedRow({{3, " 10  1.85  0.93"}, {23, " 15  1.98  0.99"}}));
}

TEST(ProfileValues, PastFourMetresTheSecondHalfIsWrittenAgain) {
    Scenario s;
    showValues(s, 400, 400, [](int i) { return 0.1f + 0.001f * static_cast<float>(i); });
    // 400 replaces 200 on row 3 of the second half; 205 stays beside it.
    EXPECT_EQ(s.text(3, 43, 35), "400  5.00  2.50     205  3.05  1.53") << s.dump();
}

TEST(ProfileValues, WideValueShowsTheOverflowForm) {
    Scenario s;
    showValues(s, 5, 5, [](int i) { return i == 5 ? 12.34f : 0.2f; });
    EXPECT_EQ(s.row(3), framedRow({{3, "  0  2.00  1.00       5 %123.40 61.70"}})) << s.dump();
}

TEST(ProfileValues, PositionsPastTheEndOfTheProfileStayEmpty) {
    Scenario s;
    showValues(s, 30, 20, evenTaper);
    EXPECT_EQ(s.row(5), framedRow({{3, " 20  2.10  1.05"}})) << s.dump();
    EXPECT_EQ(s.row(6), framedRow({}));
    EXPECT_EQ(s.text(25, 18, 39), " APPUYER SUR UNE TOUCHE POUR CONTINUER ");
}

}  // namespace
}  // namespace kalmor::test
