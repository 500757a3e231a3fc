#include "report/DeflectionPanel.h"

#include <algorithm>

#include "core/calc/DesignDeflection.h"
#include "bench/Calculations.h"
#include "bench/DeflectionRequest.h"
#include "core/numbers/DecimalText.h"
#include "report/CurveKey.h"
#include "report/DeflectionPlot.h"
#include "report/Style.h"

namespace kalmor::report {
namespace {

constexpr double keyGap = 5;

std::string missingNote(const StaticTest& test) { return "pas de charge du tiers : " + bench::noThirdLoadReason(test); }

std::vector<KeyLine> keyLines(const std::vector<StaticTest>& tests) {
    std::vector<KeyLine> lines;
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const StaticTest& t = tests[i];
        KeyLine line{i, std::to_string(i + 1), {}, {}};
        if (t.bent)
            line.cells = {shortNumber(t.freeLength) + " cm",      fixedDecimals(t.bent->load, 2) + " g",
                          fixedDecimals(t.bent->tipAngle, 1) + "°", percentText(t.bent->bendShares[0]),
                          percentText(t.bent->bendShares[1]),     percentText(t.bent->bendShares[2])};
        else
            line.note = missingNote(t);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<BentCurve> curvesOf(const std::vector<StaticTest>& tests) {
    std::vector<BentCurve> curves;
    for (std::size_t i = 0; i < tests.size(); ++i) {
        if (!tests[i].bent) continue;
        BentCurve curve{{}, tests[i].freeLength, i, ""};  // the legend's markers name the designs
        for (const deflection::ShapePoint& p : tests[i].bent->shape) curve.shape.push_back({p.x, p.y});
        curves.push_back(std::move(curve));
    }
    return curves;
}

std::string testDescription() {
    return "Essai statique : la canne tenue à l'horizontale en haut de la poignée, avec son poids propre (module " +
           shortNumber(tonkinCaneModulus) +
           " kg/cm²), sous la charge à la pointe qui l'abaisse d'un tiers de sa "
           "longueur libre ; angle de la pointe sous l'horizontale ; part de la flexion dans le tiers de la pointe, "
           "du milieu et du talon.";
}

}  // namespace

bool anyBentShape(const std::vector<StaticTest>& tests) {
    return std::any_of(tests.begin(), tests.end(), [](const StaticTest& t) { return t.bent.has_value(); });
}

void drawDeflectionPanel(Canvas& canvas, const Box& box, const std::vector<StaticTest>& tests, bench::Units units) {
    const std::string title = "Flexion sous la charge du tiers, à l'échelle";
    double keyLeft = box.x + 2;
    if (anyBentShape(tests)) {
        const DeflectionPlot plot(curvesOf(tests), units);
        const Box used = plot.fittedIn({box.x, box.y, box.width * 0.6, box.height});
        plot.draw(canvas, used, title);
        keyLeft =
            std::max(used.x + used.width, box.x + Plot::leftMargin + canvas.textWidth(title, style::plotTitleFont)) +
            keyGap;
    } else {
        canvas.text(box.x + Plot::leftMargin, box.y, title, style::plotTitleFont);
    }
    const double keyWidth = box.x + box.width - keyLeft;
    const double top = box.y + 0.5;
    canvas.wrappedText(keyLeft, top, keyWidth, testDescription(), style::noteFont, style::inkGrey);
    const double keyTop = top + canvas.wrappedHeight(keyWidth, testDescription(), style::noteFont) + 2;
    drawCurveKey(canvas, {keyLeft, keyTop, keyWidth, box.y + box.height - keyTop},
                 {"libre", "charge du tiers", "angle", "pointe", "milieu", "talon"}, keyLines(tests), false);
}

}  // namespace kalmor::report
