// The picture of deflect: to scale, with its labels and axis numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Cp850.h"
#include "tools/kalmor-calc/DeflectPicture.h"

namespace kalmor::test {
namespace {

// Whether the text appears, drawn with the console font, at some cell of the page.
bool showsText(const Bitmap& page, const std::string& text) {
    for (int row = 1; row <= graphicsTextRows; ++row)
        for (int column = 1; column + static_cast<int>(text.size()) - 1 <= graphicsTextColumns; ++column) {
            Bitmap alone;
            alone.text(row, column, cp850(text));
            bool same = true;
            for (int y = (row - 1) * graphicsCellHeight; same && y < row * graphicsCellHeight; ++y)
                for (int x = (column - 1) * graphicsCellWidth; same && x < (column - 1 + static_cast<int>(text.size())) * graphicsCellWidth; ++x)
                    same = page.pixel(x, y) == alone.pixel(x, y);
            if (same) return true;
        }
    return false;
}

TEST(DeflectPicture, TheShapesAreDrawnToTheSameScaleAcrossAndDown) {
    calc::DeflectionReport report;
    report.rodName = "Droite";
    report.modulus = 450000;
    report.clamp = 100;
    deflection::BentShape bent;
    bent.load = 37.5;
    // Straight from the clamp at 45 degrees: 100 cm of rod, the tip 70.71 cm out and down.
    const double side = 100 * std::sqrt(0.5);
    for (int p = 0; p <= 100; ++p) bent.shape.push_back({double(p), side * (100 - p) / 100, side * (100 - p) / 100, 45});
    bent.tipDrop = bent.tipReach = side;
    report.shapes.push_back(bent);
    const Bitmap page = calc::drawDeflection(report);

    // Down a column away from the grid lines the line is found once; the line
    // through it at 45 degrees is drawn wherever the page is clear of labels.
    int found = -1;
    for (int y = 60; y < graphicsHeight && found < 0; ++y)
        if (page.pixel(301, y)) found = y;
    ASSERT_GE(found, 0);
    const int offset = found - 301;
    int onLine = 0, tried = 0;
    for (int x = 120; x < 420; ++x, ++tried) onLine += page.pixel(x, x + offset) || page.pixel(x, x + offset + 1);
    EXPECT_EQ(onLine, tried) << "the line is not at 45 degrees on the page";
    EXPECT_TRUE(showsText(page, "37.5 g"));
}

TEST(DeflectPicture, TheAxesAreNumberedAndTheLoadsNamed) {
    calc::DeflectionReport report;
    report.rodName = "Essai";
    report.modulus = 450000;
    report.clamp = 180;
    report.selfWeight = false;
    for (const double load : {20.0, 75.25}) {
        deflection::BentShape bent;
        bent.load = load;
        const double drop = load;  // a parabola dropping `load` cm at the tip
        for (int p = 0; p <= 180; ++p) {
            const double x = 180.0 - p;
            bent.shape.push_back({double(p), x, drop * (x / 180) * (x / 180), 0});
        }
        bent.tipReach = 180;
        bent.tipDrop = drop;
        report.shapes.push_back(bent);
    }
    report.thirdLoad = 75.25;
    const Bitmap page = calc::drawDeflection(report);
    for (const char* text : {"20 g", "75.25 g", "0", "20", "100", "180", "60", "chute", "sans poids propre",
                             "Charges : 20 g, 75.25 g (tiers) à la pointe", "KALMOR V - flexion de la canne Essai"})
        EXPECT_TRUE(showsText(page, text)) << text;
    EXPECT_FALSE(showsText(page, "200")) << "the grid ends with the rod";
}

}  // namespace
}  // namespace kalmor::test
