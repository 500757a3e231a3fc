#include "report/DeflectionPage.h"

#include <algorithm>

#include "core/Version.h"
#include "core/calc/DesignDeflection.h"
#include "core/numbers/DecimalText.h"
#include "platform/Cp850.h"
#include "report/CurveKey.h"
#include "report/DeflectionPlot.h"
#include "report/PageSurface.h"
#include "report/Style.h"
#include "core/numbers/Units.h"

namespace kalmor::report {
namespace {

constexpr double pageWidth = 128, pageHeight = 96, margin = 5;
constexpr double pngDotsPerMm = 5;
constexpr double leastPlotHeight = 56;

std::string loadText(const bench::DeflectionReport& report, std::size_t i) {
    const double load = report.shapes[i].load;
    switch (report.kindOf(i)) {
        case bench::ShapeKind::load: break;
        case bench::ShapeKind::third: return fixedDecimals(load, 2) + " g (tiers)";
        case bench::ShapeKind::sdl: return fixedDecimals(load, 2) + " g (SDL)";
        case bench::ShapeKind::pr: return fixedDecimals(load, 2) + " g (PR)";
    }
    return shortNumber(load) + " g";
}

std::string lengthText(double centimetres, bench::Units units) {
    const std::string cm = fixedDecimals(centimetres, 2) + " cm",
                      in = fixedDecimals(inchesOf(centimetres), 2) + " in";
    return units == bench::Units::mm ? cm : units == bench::Units::in ? in : cm + " (" + in + ")";
}

std::vector<KeyLine> keyLines(const bench::DeflectionReport& report, bench::Units units) {
    std::vector<KeyLine> lines;
    for (std::size_t i = 0; i < report.shapes.size(); ++i) {
        const deflection::BentShape& b = report.shapes[i];
        lines.push_back({i,
                         "",
                         {loadText(report, i), lengthText(b.tipDrop, units), lengthText(b.tipReach, units),
                          fixedDecimals(b.tipAngle, 1) + "°", percentText(b.bendShares[0]), percentText(b.bendShares[1]),
                          percentText(b.bendShares[2])},
                         ""});
    }
    return lines;
}

std::vector<BentCurve> curvesOf(const bench::DeflectionReport& report) {
    std::vector<BentCurve> curves;
    for (std::size_t i = 0; i < report.shapes.size(); ++i) {
        BentCurve curve{{}, report.clamp, i, shortNumber(report.shapes[i].load) + " g"};
        for (const deflection::ShapePoint& p : report.shapes[i].shape) curve.shape.push_back({p.x, p.y});
        curves.push_back(std::move(curve));
    }
    return curves;
}

std::string settingsText(const bench::DeflectionReport& report) {
    return "Formes à l'échelle sous chaque charge à la pointe ; module " + fixedDecimals(report.modulus, 0) +
           " kg/cm² (" + fixedDecimals(report.modulus / kilogramsPerSquareCentimetrePerPsi / 1e6, 2) +
           " millions de psi), encastrement à " + shortNumber(report.clamp) + " cm de la pointe, " +
           (report.selfWeight ? "poids propre compris (canne, vernis, anneaux et virole)" : "sans poids propre");
}

// The room the plot is given on a page of this height: what the titles and
// the key leave of it, no less than leastPlotHeight.
struct PageParts {
    double top;       // of the plot
    double plotRoom;  // its height, axes included
    double keyHeight;
    double pageHeight() const { return top + plotRoom + 2 + keyHeight + margin; }
};

const std::vector<std::string> keyHeads{"charge à la pointe", "chute", "portée", "angle", "pointe", "milieu", "talon"};

std::string titleOf(const bench::DeflectionReport& report) {
    return "Flexion de la canne " + utf8FromCp850(report.rodName);
}

const std::string versionText = std::string("KALMOR V ") + kalmorVersion;

// The title goes on over more lines left of the program's name.
double titleWidth(Canvas& canvas) {
    return pageWidth - 2 * margin - canvas.textWidth(versionText, style::subtitleFont) - 4;
}

PageParts partsOf(Canvas& canvas, const bench::DeflectionReport& report, bench::Units units, double height) {
    const double width = pageWidth - 2 * margin;
    const double top = margin + canvas.wrappedHeight(titleWidth(canvas), titleOf(report), style::sectionFont) + 0.5 +
                       canvas.wrappedHeight(width, settingsText(report), style::subtitleFont) + 2;
    const double keyHeight = curveKeyHeight(canvas, width, keyHeads, keyLines(report, units), true);
    return {top, std::max(leastPlotHeight, height - margin - keyHeight - 2 - top), keyHeight};
}

void drawPage(Canvas& canvas, const bench::DeflectionReport& report, bench::Units units, const PageParts& parts) {
    const double width = pageWidth - 2 * margin;
    const double titleHeight = canvas.wrappedHeight(titleWidth(canvas), titleOf(report), style::sectionFont);
    canvas.wrappedText(margin, margin, titleWidth(canvas), titleOf(report), style::sectionFont);
    canvas.text(pageWidth - margin, margin, versionText, style::subtitleFont, Align::right, style::inkGrey);
    canvas.wrappedText(margin, margin + titleHeight + 0.5, width, settingsText(report), style::subtitleFont,
                       style::inkGrey);
    // The plot centred across the page, and with the key under it in the height left.
    const DeflectionPlot plot(curvesOf(report), units);
    Box box = plot.fittedIn({margin - 2, parts.top, width + 4, parts.plotRoom});
    box.x += (width + 4 - box.width) / 2;
    box.y += (parts.plotRoom - box.height) / 2;
    plot.draw(canvas, box, "");
    drawCurveKey(canvas, {margin, box.y + box.height + 2, width, parts.keyHeight}, keyHeads, keyLines(report, units),
                 true);
}

}  // namespace

std::string renderDeflection(const bench::DeflectionReport& report, ReportFormat format, bench::Units units, int scale) {
    PageParts parts{};
    measureOnCanvas([&](Canvas& canvas) { parts = partsOf(canvas, report, units, pageHeight); });
    const double height = std::max(pageHeight, parts.pageHeight());
    return renderPage(format, pageWidth, height, pngDotsPerMm * scale, titleOf(report),
                      [&](Canvas& canvas) { drawPage(canvas, report, units, partsOf(canvas, report, units, height)); });
}

}  // namespace kalmor::report
