#include "tools/kalmor-calc/report/Header.h"

#include <algorithm>

#include "core/Version.h"
#include "core/design/GuideList.h"
#include "platform/Cp850.h"
#include "tools/kalmor-calc/report/Markers.h"
#include "tools/kalmor-calc/report/Parameters.h"
#include "tools/kalmor-calc/report/Style.h"

namespace kalmor::calc::report {
namespace {

constexpr double rowGap = 0.9;
constexpr double panelGap = 6;

std::string nameOf(const NamedRod& rod) {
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

// Several designs: a row per parameter, a column per design headed by its number and name.
double drawParameterTable(Canvas& canvas, const Box& box, const std::vector<NamedRod>& rods) {
    std::vector<std::vector<Parameter>> all;
    for (const NamedRod& rod : rods) all.push_back(parametersOf(rod.design));
    double labelWidth = 0;
    for (const Parameter& p : all.front()) labelWidth = std::max(labelWidth, canvas.textWidth(p.label, style::labelFont));
    const double columnWidth = (box.width - labelWidth - 3) / static_cast<double>(rods.size());
    const double step = canvas.lineHeight(style::labelFont) + rowGap;
    double y = box.y;
    for (std::size_t r = 0; r < rods.size(); ++r) {
        const double x = box.x + labelWidth + 3 + static_cast<double>(r) * columnWidth;
        canvas.text(x, y, std::to_string(r + 1) + "  " + nameOf(rods[r]), style::valueFont, Align::left,
                    style::designStyle(r).colour);
    }
    y += step;
    canvas.line({box.x, y - rowGap / 2}, {box.x + box.width, y - rowGap / 2}, style::rulePen);
    for (std::size_t i = 0; i < all.front().size(); ++i, y += step) {
        canvas.text(box.x, y, all.front()[i].label, style::labelFont, Align::left, style::inkGrey);
        for (std::size_t r = 0; r < rods.size(); ++r)
            canvas.text(box.x + labelWidth + 3 + static_cast<double>(r) * columnWidth, y, all[r][i].value, style::labelFont);
    }
    return y - box.y;
}

}  // namespace

double drawHeader(Canvas& canvas, const Box& box, const std::vector<NamedRod>& rods) {
    const std::string title =
        rods.size() == 1 ? nameOf(rods.front()) : "Comparaison de " + std::to_string(rods.size()) + " cannes";
    canvas.text(box.x, box.y, title, style::titleFont);
    canvas.text(box.x + box.width, box.y, std::string("KALMOR V ") + kalmorVersion, style::sectionFont, Align::right);
    canvas.text(box.x + box.width, box.y + canvas.lineHeight(style::sectionFont), "fiche d'établi",
                style::subtitleFont, Align::right, style::inkGrey);
    double y = box.y + canvas.lineHeight(style::titleFont);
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

double drawLegend(Canvas& canvas, const Box& box, const std::vector<NamedRod>& rods) {
    const Font& font = style::labelFont;
    const double height = canvas.lineHeight(font);
    const double middle = box.y + height / 2;
    double x = box.x;
    for (std::size_t r = 0; r < rods.size(); ++r) {
        canvas.line({x, middle}, {x + 9, middle}, style::legendPen(r));
        drawMarkers(canvas, {{x + 4.5, middle}}, r);
        x += 10.5;
        const std::string entry = std::to_string(r + 1) + "  " + nameOf(rods[r]) + " (" + rods[r].fileName + ")";
        canvas.text(x, box.y, entry, font);
        x += canvas.textWidth(entry, font) + 5;
    }
    const bool hollow = std::any_of(rods.begin(), rods.end(), [](const NamedRod& r) { return r.design.minWall != 0; });
    if (hollow) {
        canvas.fillRectangle(x, middle - 1.2, 4, 2.4, style::designStyle(0).colour, style::boreShade);
        x += 5;
        canvas.text(x, box.y, "alésage (partie creuse)", font, Align::left, style::inkGrey);
        x += canvas.textWidth("alésage (partie creuse)", font) + 5;
    }
    const bool ferrule = std::any_of(rods.begin(), rods.end(), [](const NamedRod& r) { return r.design.ferruleWeight != 0; });
    if (ferrule) {
        canvas.line({x + 1, middle - 1.5}, {x + 1, middle + 1.5}, style::ferrulePen);
        canvas.text(x + 2.5, box.y, "virole", font, Align::left, style::inkGrey);
        x += 2.5 + canvas.textWidth("virole", font) + 5;
    }
    const bool guides = std::any_of(rods.begin(), rods.end(), [](const NamedRod& r) { return !listGuides(r.design).empty(); });
    if (guides) {
        drawGuideMark(canvas, {x + 1, middle + 1.2}, style::inkGrey);
        canvas.text(x + 3, box.y, "anneaux", font, Align::left, style::inkGrey);
    }
    return height;
}

}  // namespace kalmor::calc::report
