#include "report/Header.h"

#include <algorithm>

#include "core/Version.h"
#include "core/design/GuideList.h"
#include "platform/Cp850.h"
#include "report/Markers.h"
#include "report/Parameters.h"
#include "report/ProfilePlot.h"
#include "report/Style.h"

namespace kalmor::report {
namespace {

constexpr double rowGap = 0.9;
constexpr double panelGap = 6;

std::string nameOf(const bench::NamedRod& rod) {
    const std::string name = utf8FromCp850(rod.design.rodName);
    return name.empty() ? rod.fileName : name;
}

// One design: label and value pairs flowed into as many panels (up to three) as fit.
double drawSingleParameters(Canvas& canvas, const Box& box, const std::vector<Parameter>& parameters) {
    double labelWidth = 0, valueWidth = 0;
    for (const Parameter& p : parameters) {
        labelWidth = std::max(labelWidth, canvas.textWidth(p.label, style::labelFont));
        valueWidth = std::max(valueWidth, canvas.textWidth(p.value, style::valueFont));
    }
    const double panelWidth = labelWidth + 2.5 + valueWidth;
    const int panels = std::clamp(static_cast<int>((box.width + panelGap) / (panelWidth + panelGap)), 1, 3);
    const std::size_t rows = (parameters.size() + static_cast<std::size_t>(panels) - 1) / static_cast<std::size_t>(panels);
    const double step = canvas.lineHeight(style::labelFont) + rowGap;
    const double panelPitch = (box.width + panelGap) / panels;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const double x = box.x + static_cast<double>(i / rows) * panelPitch;
        const double y = box.y + static_cast<double>(i % rows) * step;
        canvas.text(x, y, parameters[i].label, style::labelFont, Align::left, style::inkGrey);
        canvas.text(x + labelWidth + 2.5, y, parameters[i].value, style::valueFont);
    }
    return static_cast<double>(rows) * step;
}

// The parameter table of several designs in a type: a row per parameter, a
// column per design headed by its number and name; a value wider than its
// column goes on over more lines. Returns its height; draws only when asked.
double parameterTable(Canvas& canvas, const Box& box, const std::vector<bench::NamedRod>& rods,
                      const std::vector<std::vector<Parameter>>& all, double points, bool draw) {
    const Font label{points}, value{points}, head{points, true};
    double labelWidth = 0;
    for (const Parameter& p : all.front()) labelWidth = std::max(labelWidth, canvas.textWidth(p.label, label));
    const double columnWidth = (box.width - labelWidth - 3) / static_cast<double>(rods.size());
    const double textWidth = columnWidth - 1.5;
    const auto left = [&](std::size_t r) { return box.x + labelWidth + 3 + static_cast<double>(r) * columnWidth; };
    double y = box.y, rowHeight = 0;
    for (std::size_t r = 0; r < rods.size(); ++r) {
        const std::string name = std::to_string(r + 1) + "  " + nameOf(rods[r]);
        if (draw) canvas.wrappedText(left(r), y, textWidth, name, head, style::designStyle(r).colour);
        rowHeight = std::max(rowHeight, canvas.wrappedHeight(textWidth, name, head));
    }
    y += rowHeight + rowGap;
    if (draw) canvas.line({box.x, y - rowGap / 2}, {box.x + box.width, y - rowGap / 2}, style::rulePen);
    for (std::size_t i = 0; i < all.front().size(); ++i) {
        if (draw) canvas.text(box.x, y, all.front()[i].label, label, Align::left, style::inkGrey);
        rowHeight = canvas.lineHeight(label);
        for (std::size_t r = 0; r < rods.size(); ++r) {
            if (draw) canvas.wrappedText(left(r), y, textWidth, all[r][i].value, value);
            rowHeight = std::max(rowHeight, canvas.wrappedHeight(textWidth, all[r][i].value, value));
        }
        y += rowHeight + rowGap;
    }
    return y - box.y;
}

// Several designs: the table in the largest type (7 pt at most, 5.5 at least)
// in which it is no taller than it would be in 7 pt with every value on one line.
double drawParameterTable(Canvas& canvas, const Box& box, const std::vector<bench::NamedRod>& rods) {
    std::vector<std::vector<Parameter>> all;
    for (const bench::NamedRod& rod : rods) all.push_back(parametersOf(rod.design));
    const double oneLineHeight =
        static_cast<double>(all.front().size() + 1) * (canvas.lineHeight(style::labelFont) + rowGap);
    double points = style::labelFont.points;
    while (points > 5.5 && parameterTable(canvas, box, rods, all, points, false) > oneLineHeight + 1e-6) points -= 0.25;
    return parameterTable(canvas, box, rods, all, points, true);
}

}  // namespace

std::string sheetTitle(const std::vector<bench::NamedRod>& rods) {
    return rods.size() == 1 ? nameOf(rods.front()) : "Comparaison de " + std::to_string(rods.size()) + " cannes";
}

double drawHeader(Canvas& canvas, const Box& box, const std::vector<bench::NamedRod>& rods) {
    const std::string version = std::string("KALMOR V ") + kalmorVersion;
    canvas.text(box.x + box.width, box.y, version, style::sectionFont, Align::right);
    canvas.text(box.x + box.width, box.y + canvas.lineHeight(style::sectionFont), "fiche d'établi",
                style::subtitleFont, Align::right, style::inkGrey);
    // A long name goes on over more lines, left of the program's name.
    const double corner = std::max(canvas.textWidth(version, style::sectionFont),
                                   canvas.textWidth("fiche d'établi", style::subtitleFont));
    const double titleWidth = box.width - corner - 4;
    const std::string title = sheetTitle(rods);
    canvas.wrappedText(box.x, box.y, titleWidth, title, style::titleFont);
    double y = box.y + canvas.wrappedHeight(titleWidth, title, style::titleFont);
    if (rods.size() == 1) {
        canvas.text(box.x, y, rods.front().fileName, style::subtitleFont, Align::left, style::inkGrey);
        y += canvas.lineHeight(style::subtitleFont);
    }
    y += 1.2;
    canvas.line({box.x, y}, {box.x + box.width, y}, style::rulePen);
    y += 1.8;
    const Box parameters{box.x, y, box.width, box.height - (y - box.y)};
    y += rods.size() == 1 ? drawSingleParameters(canvas, parameters, parametersOf(rods.front().design))
                          : drawParameterTable(canvas, parameters, rods);
    return y - box.y;
}

double drawLegend(Canvas& canvas, const Box& box, const std::vector<bench::NamedRod>& rods) {
    const Font& font = style::labelFont;
    const double height = canvas.lineHeight(font), lineStep = height + 1;
    double x = box.x, y = box.y;
    // Each entry on the line, or at the start of the next when it would run past the box.
    const auto place = [&](double width) {
        if (x > box.x && x + width > box.x + box.width) {
            x = box.x;
            y += lineStep;
        }
        const double left = x;
        x += width + 5;
        return left;
    };
    for (std::size_t r = 0; r < rods.size(); ++r) {
        const std::string entry = std::to_string(r + 1) + "  " + nameOf(rods[r]) + " (" + rods[r].fileName + ")";
        const double left = place(10.5 + canvas.textWidth(entry, font));
        drawCurveSample(canvas, {left, y + height / 2}, 9, r);
        canvas.text(left + 10.5, y, entry, font);
    }
    const bool hollow = std::any_of(rods.begin(), rods.end(), [](const bench::NamedRod& r) { return r.design.minWall != 0; });
    if (hollow) {
        const std::string entry = "alésage (partie creuse)";
        const double left = place(5 + canvas.textWidth(entry, font));
        canvas.fillRectangle(left, y + height / 2 - 1.2, 4, 2.4, style::designStyle(0).colour, style::boreShade);
        canvas.text(left + 5, y, entry, font, Align::left, style::inkGrey);
    }
    const bool ferrule = std::any_of(rods.begin(), rods.end(), [](const bench::NamedRod& r) { return r.design.ferruleWeight != 0; });
    if (ferrule) {
        const double left = place(2.5 + canvas.textWidth("virole", font));
        canvas.line({left + 1, y + height / 2 - 1.5}, {left + 1, y + height / 2 + 1.5}, style::ferrulePen);
        canvas.text(left + 2.5, y, "virole", font, Align::left, style::inkGrey);
    }
    if (fittingsDiffer(rods)) {
        const std::string entry = "débuts du swell, de la poignée et du porte-moulinet";
        const double left = place(2.5 + canvas.textWidth(entry, font));
        canvas.line({left + 1, y}, {left + 1, y + height}, {style::inkGrey, style::zoneLimitWidth, style::zoneLimitDashes});
        canvas.text(left + 2.5, y, entry, font, Align::left, style::inkGrey);
    }
    const bool guides = std::any_of(rods.begin(), rods.end(), [](const bench::NamedRod& r) { return !listGuides(r.design).empty(); });
    if (guides) {
        const double left = place(3 + canvas.textWidth("anneaux", font));
        drawGuideMark(canvas, {left + 1, y + height / 2 + 1.2}, style::inkGrey);
        canvas.text(left + 3, y, "anneaux", font, Align::left, style::inkGrey);
    }
    return y + height - box.y;
}

}  // namespace kalmor::report
