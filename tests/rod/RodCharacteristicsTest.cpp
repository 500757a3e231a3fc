#include <gtest/gtest.h>

#include "rod/RodCharacteristics.h"
#include "tests/support/FramedRow.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

// Main menu F1, form F1: a whole design typed, then F2 shows it.
TEST(RodCharacteristics, WholeTypedDesignIsShownRowByRow) {
    Scenario s;
    s.keys({"F1", "F1", "Payne 98", "Enter", "250", "Enter", "0.3", "Enter", "1000", "Enter", "5.2", "Enter",
            "125", "Enter", "1.5", "Enter", "12", "Enter", "1.2", "Enter", "26", "Enter", "1", "Enter", "41",
            "Enter", "Enter", "1.1", "Enter", "Enter", "1.8", "Enter", "1.2", "Enter", "2.5", "Enter", "3.5",
            "Enter", "20", "Enter", "25", "Enter", "10", "Enter", "a", "Enter", "o", "Enter", "F2"});
    s.expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.row(2), framedRow({{3, "Payne 98"}})) << s.dump();
    EXPECT_EQ(s.row(3), framedRow({}));
    EXPECT_EQ(s.row(4), framedRow({{3, "Longueur de la canne : 250 cm"}}));
    EXPECT_EQ(s.row(6), framedRow({{3, "Longueur de la soie  : 1000 cm"}, {41, "Poids de la soie      : .3 g/cm"}}));
    EXPECT_EQ(s.row(8), framedRow({{3, "Poids de la virole   : 5.2 g"}, {41, "Position de la virole : 125 cm"}}));
    EXPECT_EQ(s.row(10), framedRow({{3, "Densité du bambou    : 1.1 g/cm3"}, {41, "Autres poids          : .08 g/cm2"}}));
    EXPECT_EQ(s.row(12), framedRow({{3, "Diamètre mini        : 1.8 mm   "}, {41, "Facteur d'impact      : 3.5 "}}));
    EXPECT_EQ(s.row(14), framedRow({{3, "Epaisseur mini       : 1.2 mm"}, {41, "Epaisseur maxi        : 2.5 mm"}}));
    EXPECT_EQ(s.row(16), framedRow({{3, "Longueur du SWELL    : 20 cm"}, {41, "Long. de la poignée   : 25 cm"}}));
    EXPECT_EQ(s.row(18), framedRow({{3, "Long. porte moulinet : 10 cm"}, {41, "SWELL mIni ou mAxi    : maxi"}}));
    EXPECT_EQ(s.row(20), framedRow({{3, "Poids (en g) et positions (en cm par rapport au scion) des anneaux :"}}));
    EXPECT_EQ(s.row(21), framedRow({{12, "At  S1  Ad"}}));
    EXPECT_EQ(s.row(22), framedRow({{3, "Poids :  1.5 1.2 1"}}));
    EXPECT_EQ(s.row(23), framedRow({{3, "Pos.  :  12  26  41"}}));
    EXPECT_EQ(s.row(24), framedRow({}));
    EXPECT_EQ(s.text(25, 18, 39), " APPUYER SUR UNE TOUCHE POUR CONTINUER ");

    const RodDesign& d = s.session.design;
    EXPECT_EQ(d.rodName, "Payne 98");
    EXPECT_EQ(d.rodLength, 250);
    EXPECT_FLOAT_EQ(d.lineWeight, 0.3f);
    EXPECT_EQ(d.lineLength, 1000);
    EXPECT_FLOAT_EQ(d.ferruleWeight, 5.2f);
    EXPECT_EQ(d.ferrulePosition, 125);
    EXPECT_FLOAT_EQ(d.caneDensity, 1.1f);
    EXPECT_FLOAT_EQ(d.varnishWeight, 0.08f);
    EXPECT_FLOAT_EQ(d.minDiameter, 1.8f);
    EXPECT_FLOAT_EQ(d.minWall, 1.2f);
    EXPECT_FLOAT_EQ(d.maxWall, 2.5f);
    EXPECT_FLOAT_EQ(d.impactFactor, 3.5f);
    EXPECT_EQ(d.swellLength, 20);
    EXPECT_EQ(d.handleLength, 25);
    EXPECT_EQ(d.reelSeatLength, 10);
    EXPECT_EQ(d.swellMode, "maxi");
    EXPECT_FLOAT_EQ(d.guideLoads[26], 1.2f);
}

TEST(RodCharacteristics, SolidRodShowsNoWallThicknessAndEmptySwellModeShowsNothing) {
    Scenario s;
    s.session.design.maxWall = 1.6f;
    s.session.design.rodName = std::string(90, 'x');  // read from elsewhere: shown cut to 75 columns
    s.expectToStopWaitingForKey().run([](Session& x) { showRodCharacteristics(x); });
    EXPECT_EQ(s.row(14), framedRow({})) << s.dump();
    EXPECT_EQ(s.row(18), framedRow({{3, "Long. porte moulinet : 0 cm"}, {41, "SWELL mIni ou mAxi    : "}}));
    EXPECT_EQ(s.row(2), framedRow({{3, std::string(75, 'x')}}));
    EXPECT_EQ(s.row(4), framedRow({{3, "Longueur de la canne : 0 cm"}}));
    EXPECT_EQ(s.row(21), framedRow({{8, "Ad  At"}}));
}

}  // namespace
}  // namespace kalmor::test
