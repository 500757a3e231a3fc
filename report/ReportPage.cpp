#include "report/ReportPage.h"

#include <algorithm>

#include "core/Version.h"
#include "core/design/GuideList.h"
#include "report/Canvas.h"
#include "report/DeflectionPanel.h"
#include "report/Header.h"
#include "report/PageFonts.h"
#include "report/PageSurface.h"
#include "report/ProfilePlot.h"
#include "report/StationTables.h"
#include "report/Style.h"

namespace kalmor::report {
namespace {

constexpr double pngDotsPerMm = 150 / 25.4;
constexpr double margin = 12;
constexpr double tablesGap = 3;
// The type the tables are given room for before the plots are made smaller.
constexpr double tablesType = 5.75;

struct PageSize {
    double width, height;  // mm
};

PageSize sizeOf(Paper paper) { return paper == Paper::a4 ? PageSize{210, 297} : PageSize{215.9, 279.4}; }

void drawFooter(Canvas& canvas, const PageSize& page, const std::vector<bench::NamedRod>& rods) {
    std::string files;
    for (const bench::NamedRod& rod : rods) files += (files.empty() ? "" : ", ") + rod.fileName;
    const double y = page.height - margin + 2;
    // What the columns of the tables on this page mean, and the guides' labels.
    const std::string note = rods.size() == 1 ? "diamètres sur plats ; forme : réglage de chaque lame (moitié du diamètre)"
                                              : "diamètres sur plats ; 2−1 … : écart de chaque canne à la première";
    const bool guides = std::any_of(rods.begin(), rods.end(),
                                    [](const bench::NamedRod& rod) { return !listGuides(rod.design).empty(); });
    if (guides)
        canvas.text(page.width - margin, y + canvas.lineHeight(style::footerFont),
                    "anneaux : At anneau de tête, S1 … serpentins, Ad anneau de départ", style::footerFont, Align::right,
                    style::inkGrey);
    const double noteWidth = canvas.textWidth(note, style::footerFont);
    canvas.line({margin, y - 1}, {page.width - margin, y - 1}, style::rulePen);
    canvas.shortenedText(margin, y, page.width - 2 * margin - noteWidth - 4,
                         std::string("KALMOR V ") + kalmorVersion + " · kalmor-calc report · " + files,
                         style::footerFont, style::inkGrey);
    canvas.text(page.width - margin, y, note, style::footerFont, Align::right, style::inkGrey);
}

// The heights of the three plots: shares of the room below the legend, made
// smaller, down to their least heights, where the tables need the room.
struct PlotHeights {
    double profile, stress, deflection;
    double total() const { return profile + stress + deflection; }
};

PlotHeights plotHeights(double room, double tablesNeed, bool bentShapes, std::size_t designs) {
    const double keyOnly = 12 + 4.5 * static_cast<double>(designs);
    const PlotHeights wanted{std::min(70.0, room * 0.27), std::min(46.0, room * 0.18),
                             bentShapes ? std::min(54.0, room * 0.21) : keyOnly};
    const PlotHeights least{std::min(wanted.profile, 46.0), std::min(wanted.stress, 34.0),
                            bentShapes ? std::min(wanted.deflection, 40.0) : keyOnly};
    const double spare = room - tablesGap - tablesNeed;
    if (spare >= wanted.total()) return wanted;
    const double share = wanted.total() > least.total()
                             ? std::clamp((spare - least.total()) / (wanted.total() - least.total()), 0.0, 1.0)
                             : 0.0;
    return {least.profile + share * (wanted.profile - least.profile),
            least.stress + share * (wanted.stress - least.stress),
            least.deflection + share * (wanted.deflection - least.deflection)};
}

void drawPage(Canvas& canvas, const PageSize& page, const std::vector<bench::NamedRod>& rods,
              const std::vector<StaticTest>& tests, bench::Units units) {
    const double width = page.width - 2 * margin;
    double y = margin;
    y += drawHeader(canvas, {margin, y, width, 60}, rods) + 3;
    y += drawLegend(canvas, {margin, y, width, 5}, rods) + 1;
    const double bottom = page.height - margin - 2;
    std::vector<TableBlock> tables = stationTables(rods, units);
    if (auto measures = measuresTable(tests)) tables.insert(tables.begin(), std::move(*measures));
    const PlotHeights h =
        plotHeights(bottom - y, tablesHeight(canvas, width, tables, tablesType), anyBentShape(tests), rods.size());
    drawProfilePlot(canvas, {margin - 2, y, width + 4, h.profile}, rods, units);
    y += h.profile;
    drawStressPlot(canvas, {margin - 2, y, width + 4, h.stress}, rods, units);
    y += h.stress;
    drawDeflectionPanel(canvas, {margin - 2, y, width + 2, h.deflection}, tests, units);
    y += h.deflection + tablesGap;
    drawTables(canvas, {margin, y, width, bottom - y}, tables);
    drawFooter(canvas, page, rods);
}

}  // namespace

std::string renderReport(const std::vector<bench::NamedRod>& rods, const std::vector<StaticTest>& tests, ReportFormat format,
                         Paper paper, bench::Units units) {
    const PageSize page = sizeOf(paper);
    return renderPage(format, page.width, page.height, pngDotsPerMm, sheetTitle(rods),
                      [&](Canvas& canvas) { drawPage(canvas, page, rods, tests, units); });
}

void prepareReportFont(ReportFormat format, bool bold) {
    pageFontMap(bold);
    if (format != ReportFormat::pdf) return;
    // A blank page of the same kind, whose text loads the font the sheet's
    // texts of this weight will be laid out in (the font map keeps it).
    renderPage(ReportFormat::pdf, 210, 297, pngDotsPerMm, "", [&](Canvas& canvas) {
        canvas.textWidth("0123456789", bold ? style::valueFont : style::labelFont);
    });
}

}  // namespace kalmor::report
