#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/ConsoleFont.h"
#include "platform/Cp850.h"
#include "core/errors/ProgramError.h"
#include "core/graphs/ProfileGraph.h"
#include "tests/graphs/GraphTestSupport.h"
#include "tests/support/DesignBuilders.h"
#include "tests/support/Scenario.h"
#include "taper/ProfileGraphScreen.h"

namespace kalmor::test {
namespace {

float linearTaper(int p, int length, float tip, float butt) {
    return static_cast<float>(tip + (butt - tip) * p / static_cast<double>(length));
}

GraphicsPage drawnPicture(const RodDesign& design) {
    GraphicsPage page;
    drawProfileGraphPage(design, page);
    return page;
}

bool samePicture(const GraphicsPage& pageA, const GraphicsPage& pageB) {
    const Bitmap &a = pageA.bitmap, &b = pageB.bitmap;
    for (int y = 0; y < graphicsHeight; ++y)
        for (int x = 0; x < graphicsWidth; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

RodDesign designOf(int16_t length, const std::function<float(int)>& diameterAt) {
    RodDesign design;
    createStartupTables(design);
    makeProfile(design, length, diameterAt);
    return design;
}

struct HeightCase {
    float buttCm;
    std::set<int> gridRows;  // the millimetre grid
};

class MillimetreGrid : public ::testing::TestWithParam<HeightCase> {};

TEST_P(MillimetreGrid, FullHeightIsTheButtInWholeMillimetresPlusOne) {
    const float butt = GetParam().buttCm;
    // 205 cm: no ten-centimetre line on the right edge.
    const GraphicsPage page =
        drawnPicture(designOf(205, [&](int p) { return p == 205 ? butt : linearTaper(p, 205, 0.2f, butt); }));
    EXPECT_EQ(fullRows(page), GetParam().gridRows) << butt;
}

INSTANTIATE_TEST_SUITE_P(
    ProfileGraph, MillimetreGrid,
    ::testing::Values(
        // 7.5 mm: 8 mm high, four lines each side of the centre, the fourth on the edges.
        HeightCase{0.75f, {0, 60, 120, 180, 240, 299, 359, 419, 479}},
        // 8 mm: 9 mm high, 4.5 rounds to 4 lines each side.
        HeightCase{0.8f, {27, 80, 133, 186, 240, 293, 346, 399, 452}},
        // 7 mm and 9 mm, held as 0.7f and 0.9f cm just below a tenth of their
        // millimetres: ten times them rounds down to 6 and 8, so 7 and 9 mm high;
        // 3.5 rounds to 4 lines each side, the fourth off the screen for 7 mm.
        HeightCase{0.7f, {34, 103, 171, 240, 308, 376, 445}},
        HeightCase{0.9f, {27, 80, 133, 186, 240, 293, 346, 399, 452}},
        // A zero butt: 1 mm high, 0.5 rounds to 0, the centre line alone.
        HeightCase{0.0f, {240}}));

TEST(ProfileGraph, ButtOfSevenAndAHalfMillimetresReachesNearTheEdges) {
    const GraphicsPage page = drawnPicture(designOf(205, [](int p) { return linearTaper(p, 205, 0.2f, 0.75f); }));
    // 224.5 pixels either side of the centre line 239.5 at the butt.
    const std::set<int> column = rowsSetInColumn(page, 639);
    EXPECT_EQ(column, (std::set<int>{0, 15, 60, 120, 180, 240, 299, 359, 419, 464, 479}));
    // The tip: 2 mm of 8 is 59.875 pixels either side.
    EXPECT_TRUE(page.bitmap.pixel(1, 180));
    EXPECT_TRUE(page.bitmap.pixel(1, 299));
}

TEST(ProfileGraph, TenCentimetreGridOfA245CentimetreRodEndsAt240) {
    const GraphicsPage page = drawnPicture(designOf(245, [](int p) { return linearTaper(p, 245, 0.2f, 0.75f); }));
    const std::set<int> columns = fullColumns(page);
    EXPECT_EQ(columns.size(), 25u);
    EXPECT_EQ(*columns.begin(), 0);
    EXPECT_EQ(*columns.rbegin(), 626);  // 240 cm
    EXPECT_TRUE(columns.count(26) && columns.count(313));
}

TEST(ProfileGraph, LabelsAtTheirRowsAndColumns) {
    Scenario s;
    makeProfile(s.session.design, 200, [](int p) { return linearTaper(p, 200, 0.2f, 0.75f); });
    s.session.design.rodName = cp850("Truite été");
    s.keys({"x"}).run(drawProfileGraph);
    const auto& labels = s.graphics.page().labels;
    ASSERT_EQ(labels.size(), 4u);
    const GraphicsLabel expected[] = {
        {1, 1, cp850("Truite été")}, {28, 1, "1mm/div"}, {30, 5, "10cm/div"}, {30, 35, " KALMOR V 3.40 "}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(labels[i].row, expected[i].row) << i;
        EXPECT_EQ(labels[i].column, expected[i].column) << i;
        EXPECT_EQ(labels[i].text, expected[i].text) << i;
    }
    // "1mm/div" is drawn in its cells of row 28.
    const auto& m = ConsoleFont::vga().glyph(U'm');
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(s.graphics.page().bitmap.pixel(8 + c, 27 * 16 + r), (m[r] & (0x80 >> c)) != 0);
}

struct OutlineCase {
    const char* what;
    int16_t length, swell, handle, reelSeat;
    std::set<int> vertices;  // the positions the outline passes through
};

class OutlineVertices : public ::testing::TestWithParam<OutlineCase> {};

// The outline reads the profile only at its vertices: blanking every other
// position leaves the picture unchanged, blanking a vertex changes it.
TEST_P(OutlineVertices, OutlineJoinsOnlyItsVertices) {
    const OutlineCase c = GetParam();
    auto taper = [&](int p) { return 0.2f + 0.55f * static_cast<float>(p * p) / (c.length * c.length); };
    RodDesign design = designOf(c.length, taper);
    design.swellLength = c.swell;
    design.handleLength = c.handle;
    design.reelSeatLength = c.reelSeat;
    const GraphicsPage reference = drawnPicture(design);

    RodDesign blanked = design;
    for (int p = 0; p < c.length; ++p)
        if (!c.vertices.count(p)) blanked.taperProfile[p] = 0;
    EXPECT_TRUE(samePicture(drawnPicture(blanked), reference)) << c.what;

    for (const int vertex : c.vertices) {
        if (vertex == c.length) continue;  // the butt also sets the scale
        RodDesign changed = design;
        changed.taperProfile[vertex] *= 0.5f;
        EXPECT_FALSE(samePicture(drawnPicture(changed), reference)) << c.what << ": vertex " << vertex;
    }
}

std::set<int> multiplesOfFive(int upTo, std::initializer_list<int> more) {
    std::set<int> positions(more);
    for (int p = 0; p <= upTo; p += 5) positions.insert(p);
    return positions;
}

INSTANTIATE_TEST_SUITE_P(
    ProfileGraph, OutlineVertices,
    ::testing::Values(OutlineCase{"no fittings", 200, 0, 0, 0, multiplesOfFive(195, {200})},
                      OutlineCase{"swell, handle, reel seat", 200, 7, 25, 12, multiplesOfFive(150, {156, 163, 200})},
                      OutlineCase{"swell start a multiple of 5", 200, 5, 25, 10, multiplesOfFive(155, {160, 165, 200})},
                      OutlineCase{"swell start 8: straight from the tip", 40, 2, 20, 10, {0, 8, 10, 40}},
                      OutlineCase{"swell start 3", 40, 2, 25, 10, {0, 3, 5, 40}},
                      OutlineCase{"fittings longer than the rod", 40, 10, 30, 20, {0, 40}},
                      OutlineCase{"handle beyond the butt", 40, 10, -30, 0, multiplesOfFive(35, {40})}));

TEST(ProfileGraph, HandleAndReelSeatAreOneStraightSegment) {
    // The handle from 160 cm runs flat at the butt's diameter whatever the profile holds inside it.
    RodDesign design = designOf(200, [](int p) { return p >= 160 && p < 200 && p != 160 ? 0.3f : 0.75f; });
    design.handleLength = 30;
    design.reelSeatLength = 10;
    const GraphicsPage page = drawnPicture(design);
    for (int x = 512; x <= 639; ++x) {
        EXPECT_TRUE(page.bitmap.pixel(x, 464)) << x;
        EXPECT_TRUE(page.bitmap.pixel(x, 15)) << x;
    }
}

TEST(ProfileGraph, FittingsLongerThanTheRodAreDrawnFromTipToButt) {
    RodDesign design = designOf(40, [](int p) { return p == 0 || p == 40 ? 0.75f : 0.3f; });
    design.handleLength = 30;
    design.reelSeatLength = 20;
    design.swellLength = 10;
    GraphicsPage page;
    ASSERT_NO_THROW(page = drawnPicture(design));
    EXPECT_TRUE(fullRows(page).count(15));
    EXPECT_TRUE(fullRows(page).count(464));
}

// The bore of a 200 cm rod of 7.5 mm from 120 cm to the swell at 195 cm, walls from 1 to 2 mm.
RodDesign hollowRod(int16_t hollowStart) {
    RodDesign design = designOf(200, [](int) { return 0.75f; });
    design.reelSeatLength = 5;
    design.minWall = 1;
    design.maxWall = 2;
    design.hollowStart = hollowStart;
    return design;
}

// Rows set in a column from first to last inclusive, and the rows just outside not.
void expectRunInColumn(const GraphicsPage& page, int x, int first, int last) {
    const Bitmap& bitmap = page.bitmap;
    for (int y = first; y <= last; ++y) EXPECT_TRUE(bitmap.pixel(x, y)) << x << "," << y;
    for (int y = first - 4; y < first; ++y) EXPECT_FALSE(bitmap.pixel(x, y)) << x << "," << y;
    for (int y = last + 1; y <= last + 4; ++y) EXPECT_FALSE(bitmap.pixel(x, y)) << x << "," << y;
}

TEST(ProfileGraph, BoreGrowsItsWallAndIsClosedAtTheSwell) {
    const GraphicsPage page = drawnPicture(hollowRod(120));
    // Closed at x(195) = 623: 7.5 - 4 mm of bore, 104.8 pixels either side.
    expectRunInColumn(page, 623, 135, 344);
    // At 145 cm the wall is 1 + 25/75 mm: the inner edges 144.7 pixels from the centre.
    EXPECT_TRUE(page.bitmap.pixel(463, 384));
    EXPECT_TRUE(page.bitmap.pixel(463, 95));
    // It starts on the centre line at 120 cm and opens to 160.7 pixels at 125 cm.
    EXPECT_TRUE(page.bitmap.pixel(383, 240));
    EXPECT_TRUE(page.bitmap.pixel(399, 400));
    EXPECT_TRUE(page.bitmap.pixel(399, 79));
}

struct BoreStartCase {
    int16_t hollowStart;
};

class BoreStart : public ::testing::TestWithParam<BoreStartCase> {};

TEST_P(BoreStart, BoreWithoutALoopStepIsOnePairOfLinesToTheSwell) {
    const GraphicsPage page = drawnPicture(hollowRod(GetParam().hollowStart));
    expectRunInColumn(page, 623, 135, 344);
}

// 195: the bore starts at the swell; 193: less than 5 cm before it; 198: past it;
// 0: no calculation has set where the bore starts, so from the tip; 190: the loop
// ends on the swell itself.
INSTANTIATE_TEST_SUITE_P(ProfileGraph, BoreStart,
                         ::testing::Values(BoreStartCase{195}, BoreStartCase{193}, BoreStartCase{198},
                                           BoreStartCase{0}, BoreStartCase{190}, BoreStartCase{-20},
                                           BoreStartCase{500}));

TEST(ProfileGraph, SolidRodHasNoBore) {
    RodDesign solid = hollowRod(120);
    solid.minWall = 0;
    RodDesign bare = designOf(200, [](int) { return 0.75f; });
    bare.reelSeatLength = 5;
    bare.maxWall = 2;
    bare.hollowStart = 120;
    const GraphicsPage page = drawnPicture(solid);
    EXPECT_TRUE(samePicture(page, drawnPicture(bare)));
    EXPECT_FALSE(page.bitmap.pixel(623, 200));
    EXPECT_FALSE(samePicture(page, drawnPicture(hollowRod(120))));
}

struct ProfileCheckCase {
    const char* what;
    int16_t rodLength;
    int profileBound;
    int16_t error;
};

class ProfileGraphChecks : public ::testing::TestWithParam<ProfileCheckCase> {};

TEST_P(ProfileGraphChecks, InconsistentProfileIsReportedBeforeTheGraphicsMode) {
    const ProfileCheckCase c = GetParam();
    Scenario s;
    s.session.design.rodLength = c.rodLength;
    s.session.design.taperProfile.recreate(c.profileBound);
    s.session.design.taperProfile[c.profileBound] = 0.7f;
    s.keys({"F3", "F3"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 24), "Erreur PROGRAMME n° :  " + std::to_string(c.error)) << c.what << "\n" << s.dump();
    EXPECT_EQ(s.graphics.entered, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(ProfileGraph, ProfileGraphChecks,
                         ::testing::Values(ProfileCheckCase{"no rod length", 0, 1, 1},
                                           ProfileCheckCase{"no rod length, any profile", 0, 200, 1},
                                           ProfileCheckCase{"shorter profile", 200, 199, 4},
                                           ProfileCheckCase{"longer profile", 200, 201, 4}));

TEST(ProfileGraph, ZeroDiametersAreDrawnOnTheCentreLine) {
    Scenario s;
    makeProfile(s.session.design, 200, [](int p) { return p == 200 ? 0.75f : 0.0f; });
    EXPECT_NO_THROW(s.keys({"x"}).run(drawProfileGraph));
    EXPECT_EQ(s.graphics.presented, 1);
    EXPECT_TRUE(s.graphics.page().bitmap.pixel(300, 240));
}

TEST(ProfileGraph, ButtDiameterJustBelowZeroIsADivisionByZeroReportedInTextMode) {
    Scenario s;
    makeProfile(s.session.design, 200, [](int p) { return p == 200 ? -0.05f : 0.5f; });
    s.keys({"F3", "F3"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 21), "Erreur BASIC n° :  11") << s.dump();
    EXPECT_FALSE(s.graphics.inGraphics);
}

TEST(ProfileGraph, KeyEndsTheGraphAndTheProfileMenuIsDrawnAgain) {
    Scenario s;
    makeProfile(s.session.design, 200, [](int p) { return linearTaper(p, 200, 0.2f, 0.75f); });
    s.keys({"F3", "F3", "F2"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.graphics.entered, 1);
    EXPECT_EQ(s.graphics.presented, 1);
    EXPECT_FALSE(s.graphics.inGraphics);
    EXPECT_EQ(s.text(5, 20, 12), "MENU PROFIL.") << s.dump();
}

TEST(ProfileGraph, GoldenPictureOfAHollowRod) {
    expectGoldenPicture(hollowProfilePage().bitmap, "profile-graph-hollow-210.pbm");
}

}  // namespace
}  // namespace kalmor::test
