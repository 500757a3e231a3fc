#include "tools/kalmor-calc/report/ReportPage.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <memory>
#include <stdexcept>

#include "core/Version.h"
#include "tools/kalmor-calc/report/Canvas.h"
#include "tools/kalmor-calc/report/Header.h"
#include "tools/kalmor-calc/report/ProfilePlot.h"
#include "tools/kalmor-calc/report/StationTables.h"
#include "tools/kalmor-calc/report/Style.h"

namespace kalmor::calc::report {
namespace {

constexpr double pointsPerMm = 72 / 25.4;
constexpr double pngDotsPerInch = 150;
constexpr double margin = 12;

struct PageSize {
    double width, height;  // mm
};

PageSize sizeOf(Paper paper) { return paper == Paper::a4 ? PageSize{210, 297} : PageSize{215.9, 279.4}; }

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("dessin de la fiche impossible : ") + cairo_status_to_string(status));
}

void drawFooter(Canvas& canvas, const PageSize& page, const std::vector<NamedRod>& rods) {
    std::string files;
    for (const NamedRod& rod : rods) files += (files.empty() ? "" : ", ") + rod.fileName;
    const double y = page.height - margin + 2;
    canvas.line({margin, y - 1}, {page.width - margin, y - 1}, style::rulePen);
    canvas.text(margin, y, std::string("KALMOR V ") + kalmorVersion + " · kalmor-calc report · " + files, style::footerFont,
                Align::left, style::inkGrey);
    canvas.text(page.width - margin, y, "diamètres sur plats ; forme : réglage de chaque lame (moitié du diamètre)",
                style::footerFont, Align::right, style::inkGrey);
}

void drawPage(Canvas& canvas, const PageSize& page, const std::vector<NamedRod>& rods, Units units) {
    canvas.fillRectangle(0, 0, page.width, page.height, {1, 1, 1});
    const double width = page.width - 2 * margin;
    double y = margin;
    y += drawHeader(canvas, {margin, y, width, 60}, rods) + 3;
    y += drawLegend(canvas, {margin, y, width, 5}, rods) + 1;
    const double bottom = page.height - margin - 2;
    const double available = bottom - y;
    const double profileHeight = std::min(88.0, available * 0.36), stressHeight = std::min(62.0, available * 0.25);
    drawProfilePlot(canvas, {margin - 2, y, width + 4, profileHeight}, rods, units);
    y += profileHeight;
    drawStressPlot(canvas, {margin - 2, y, width + 4, stressHeight}, rods, units);
    y += stressHeight + 3;
    drawTables(canvas, {margin, y, width, bottom - y}, stationTables(rods, units));
    drawFooter(canvas, page, rods);
}

}  // namespace

std::string renderReport(const std::vector<NamedRod>& rods, ReportFormat format, Paper paper, Units units) {
    checkDejaVuFont();
    const PageSize page = sizeOf(paper);
    std::string bytes;
    Surface surface;
    double scale = pointsPerMm;
    switch (format) {
        case ReportFormat::pdf:
            surface.reset(cairo_pdf_surface_create_for_stream(appendBytes, &bytes, page.width * pointsPerMm,
                                                              page.height * pointsPerMm));
            cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "kalmor-calc (KALMOR V)");
            break;
        case ReportFormat::svg:
            surface.reset(cairo_svg_surface_create_for_stream(appendBytes, &bytes, page.width * pointsPerMm,
                                                              page.height * pointsPerMm));
            break;
        case ReportFormat::png:
            scale = pngDotsPerInch / 25.4;
            surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(page.width * scale + 0.5),
                                                     static_cast<int>(page.height * scale + 0.5)));
            break;
    }
    check(cairo_surface_status(surface.get()));
    {
        Context cairo(cairo_create(surface.get()));
        cairo_scale(cairo.get(), scale, scale);
        Canvas canvas(cairo.get());
        drawPage(canvas, page, rods, units);
        cairo_show_page(cairo.get());
        check(cairo_status(cairo.get()));
    }
    if (format == ReportFormat::png) check(cairo_surface_write_to_png_stream(surface.get(), appendBytes, &bytes));
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()));
    return bytes;
}

}  // namespace kalmor::calc::report
