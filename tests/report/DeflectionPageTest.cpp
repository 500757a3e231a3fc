// The picture of deflect: to scale, with its labels and axis numbers, the same
// drawing as PDF, SVG and PNG.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Scenario.h"
#include "tests/support/TextLines.h"
#include "report/DeflectionPage.h"

namespace kalmor::test {
namespace {

// A stroked path of an SVG page: its pen, its extent and its points (points).
struct Path {
    std::string width, colour;
    double top = 0, bottom = 0, left = 0, right = 0;
    std::vector<std::pair<double, double>> points;
};

std::vector<Path> svgPaths(const Scenario& s, const std::string& svg) {
    s.writeFile("picture.svg", svg);
    const std::string out = commandOutput("python3 '" KALMOR_TEST_SUPPORT "/svg_strokes.py' '" +
                                          (s.directory() / "picture.svg").string() + "' --points && echo parsed");
    EXPECT_NE(out.find("parsed"), std::string::npos) << out.substr(0, 300);
    std::vector<Path> paths;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        Path path;
        if (!(fields >> path.width >> path.colour >> path.top >> path.bottom >> path.left >> path.right)) continue;
        for (double x, y; fields >> x >> y;) path.points.emplace_back(x, y);
        paths.push_back(path);
    }
    return paths;
}

std::vector<Path> curvesOf(const std::vector<Path>& paths) {
    std::vector<Path> curves;
    for (const Path& p : paths)
        if (p.width == "0.45") curves.push_back(p);
    return curves;
}

const Path* unloadedRod(const std::vector<Path>& paths) {
    for (const Path& p : paths)
        if (p.colour == "rgb(45%,45%,45%)") return &p;
    return nullptr;
}

// Straight from the clamp at 45 degrees: 100 cm of rod, the tip 70.71 cm out and down.
bench::DeflectionReport straightRod() {
    bench::DeflectionReport report;
    report.rodName = "Droite";
    report.modulus = 450000;
    report.clamp = 100;
    deflection::BentShape bent;
    bent.load = 37.5;
    const double side = 100 * std::sqrt(0.5);
    for (int p = 0; p <= 100; ++p) bent.shape.push_back({double(p), side * (100 - p) / 100, side * (100 - p) / 100, 45});
    bent.tipDrop = bent.tipReach = side;
    bent.tipAngle = 45;
    report.shapes.push_back(bent);
    return report;
}

// Two parabolas over 180 cm, dropping 20 and 75.25 cm at the tip, the second the third load.
bench::DeflectionReport twoLoads() {
    bench::DeflectionReport report;
    report.rodName = "Essai";
    report.modulus = 450000;
    report.clamp = 180;
    report.selfWeight = false;
    for (const double load : {20.0, 75.25}) {
        deflection::BentShape bent;
        bent.load = load;
        for (int p = 0; p <= 180; ++p) {
            const double x = 180.0 - p;
            bent.shape.push_back({double(p), x, load * (x / 180) * (x / 180), 0});
        }
        bent.tipReach = 180;
        bent.tipDrop = load;
        bent.tipAngle = std::atan(2 * load / 180) * 180 / M_PI;
        bent.bendShares = {0.5, 0.3, 0.2};
        report.shapes.push_back(bent);
    }
    report.kinds = {bench::ShapeKind::load, bench::ShapeKind::third};
    report.thirdLoad = 75.25;
    return report;
}

TEST(DeflectPicture, TheShapesAreDrawnToTheSameScaleAcrossAndDown) {
    Scenario s;
    const std::vector<Path> paths =
        svgPaths(s, report::renderDeflection(straightRod(), report::ReportFormat::svg, bench::Units::both, 1));
    const std::vector<Path> curves = curvesOf(paths);
    const Path* rod = unloadedRod(paths);
    ASSERT_EQ(curves.size(), 1u);
    ASSERT_NE(rod, nullptr);
    const Path& bent = curves[0];
    // The 45 degree line goes as far down as across, 0.7071 of the unloaded rod.
    EXPECT_NEAR(bent.right - bent.left, bent.bottom - bent.top, 0.005);
    EXPECT_NEAR((bent.right - bent.left) / (rod->right - rod->left), std::sqrt(0.5), 1e-4);
    EXPECT_NEAR(bent.left, rod->left, 0.002);
    EXPECT_NEAR(bent.top, rod->top, 0.002);
    // Every point of the path on that line (cairo joins the steps that go on
    // straight), within the 1/256 pt to which cairo rounds each coordinate.
    ASSERT_GE(bent.points.size(), 2u);
    for (const auto& [x, y] : bent.points) EXPECT_NEAR(x - bent.left, y - bent.top, 2.0 / 256);
}

TEST(DeflectPicture, TheAxesAreNumberedAndTheLoadsNamed) {
    Scenario s;
    s.writeFile("flexion.pdf", report::renderDeflection(twoLoads(), report::ReportFormat::pdf, bench::Units::both, 1));
    const std::string text = commandOutput("pdftotext -layout '" + (s.directory() / "flexion.pdf").string() + "' -");
    const auto lines = wordsByLine(text);
    EXPECT_TRUE(hasWordsInARow(lines, {"Flexion", "de", "la", "canne", "Essai"})) << text;
    EXPECT_NE(text.find("sans poids propre"), std::string::npos);
    EXPECT_NE(text.find("module 450000 kg/cm²"), std::string::npos);
    // The key: load, drop and reach in cm and in, tip angle, bend by thirds.
    EXPECT_TRUE(hasWordsInARow(lines, {"20", "g", "20.00", "cm", "(7.87", "in)", "180.00", "cm", "(70.87", "in)",
                                       "12.5°", "50", "%", "30", "%", "20", "%"}))
        << text;
    EXPECT_TRUE(hasWordsInARow(lines, {"75.25", "g", "(tiers)", "75.25", "cm", "(29.63", "in)"}));
    // The tags at the tips, and the axes: distance in cm below and inches above, drop in cm and in.
    EXPECT_TRUE(hasWordsInARow(lines, {"20", "g"}));
    EXPECT_TRUE(hasWordsInARow(lines, {"0", "50", "100", "150"}));
    EXPECT_TRUE(hasWordsInARow(lines, {"0", "20", "40", "60"}));
    for (const char* title : {"distance depuis l'encastrement (cm)", "chute (cm)", "(in)"})
        EXPECT_NE(text.find(title), std::string::npos) << title;
    EXPECT_FALSE(hasWordsInARow(lines, {"200"})) << "the grid ends with the rod";
}

TEST(DeflectPicture, InInchesAloneTheAxesAndTheKeyAreInInches) {
    Scenario s;
    s.writeFile("flexion.pdf", report::renderDeflection(twoLoads(), report::ReportFormat::pdf, bench::Units::in, 1));
    const std::string text = commandOutput("pdftotext -layout '" + (s.directory() / "flexion.pdf").string() + "' -");
    for (const char* title : {"distance depuis l'encastrement (in)", "chute (in)"})
        EXPECT_NE(text.find(title), std::string::npos) << title;
    EXPECT_EQ(text.find("(cm)"), std::string::npos);
    EXPECT_TRUE(hasWordsInARow(wordsByLine(text), {"20", "g", "7.87", "in", "70.87", "in", "12.5°"})) << text;
}

// The pixels of a PNG as RGB, with its size.
struct Pixels {
    png_uint_32 width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

Pixels decodePng(const std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Pixels pixels;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return pixels;
    image.format = PNG_FORMAT_RGB;
    pixels.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.rgb.data(), 0, nullptr)) return {};
    pixels.width = image.width;
    pixels.height = image.height;
    return pixels;
}

// Whether a pixel near (x, y) has about this colour ("rgb(10%,27%,60%)").
bool colouredNear(const Pixels& p, double x, double y, const std::string& colour) {
    double red = 0, green = 0, blue = 0;
    EXPECT_EQ(std::sscanf(colour.c_str(), "rgb(%lf%%,%lf%%,%lf%%)", &red, &green, &blue), 3) << colour;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const long px = std::lround(x) + dx, py = std::lround(y) + dy;
            if (px < 0 || py < 0 || px >= long(p.width) || py >= long(p.height)) continue;
            const unsigned char* c = &p.rgb[3 * (std::size_t(py) * p.width + std::size_t(px))];
            if (std::abs(c[0] - red * 2.55) < 40 && std::abs(c[1] - green * 2.55) < 40 &&
                std::abs(c[2] - blue * 2.55) < 40)
                return true;
        }
    return false;
}

// The PNG at each scale holds each curve where the SVG of the same drawing has it.
TEST(DeflectPicture, ThePngHasTheCurvesWhereTheSvgDrawsThem) {
    Scenario s;
    const bench::DeflectionReport report = twoLoads();
    const std::vector<Path> curves =
        curvesOf(svgPaths(s, report::renderDeflection(report, report::ReportFormat::svg, bench::Units::both, 1)));
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_NE(curves[0].colour, curves[1].colour);
    for (const int scale : {1, 2}) {
        const Pixels png = decodePng(report::renderDeflection(report, report::ReportFormat::png, bench::Units::both, scale));
        ASSERT_EQ(png.width, 640u * scale);
        ASSERT_EQ(png.height, 480u * scale);
        const double pixelsPerPoint = 25.4 / 72 * 5 * scale;
        for (const Path& curve : curves) {
            int found = 0;
            for (const auto& [x, y] : curve.points)
                found += colouredNear(png, x * pixelsPerPoint, y * pixelsPerPoint, curve.colour);
            // The dashes of a line leave gaps; most of its points are drawn.
            EXPECT_GT(found, static_cast<int>(curve.points.size()) / 2) << curve.colour << " at scale " << scale;
        }
        // Away from the curves, at the corner of the page, it is white.
        EXPECT_FALSE(colouredNear(png, 2, 2, curves[0].colour));
    }
}

}  // namespace
}  // namespace kalmor::test
