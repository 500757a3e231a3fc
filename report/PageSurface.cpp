#include "report/PageSurface.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include "bench/BenchError.h"

namespace kalmor::report {
namespace {

constexpr double pointsPerMm = 72 / 25.4;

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
        throw bench::UnusableInput(std::string("dessin de la page impossible : ") + cairo_status_to_string(status));
}

void appendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xff));
}

// cairo writes no resolution into a PNG: a pHYs chunk (pixels a metre, both
// ways) is put in after the header chunk, which always comes first.
void recordResolution(std::string& png, double dotsPerMm) {
    constexpr std::size_t afterHeader = 8 + 4 + 4 + 13 + 4;
    const auto perMetre = static_cast<std::uint32_t>(std::lround(dotsPerMm * 1000));
    std::string chunk = "pHYs";
    appendBigEndian(chunk, perMetre);
    appendBigEndian(chunk, perMetre);
    chunk.push_back('\1');  // the unit is the metre
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size()));
    std::string whole;
    appendBigEndian(whole, 9);
    whole += chunk;
    appendBigEndian(whole, static_cast<std::uint32_t>(crc));
    png.insert(afterHeader, whole);
}

}  // namespace

std::string renderPage(ReportFormat format, double width, double height, double pngDotsPerMm,
                       const std::string& title, const std::function<void(Canvas&)>& draw) {
    std::string bytes;
    Surface surface;
    double scale = pointsPerMm;
    switch (format) {
        case ReportFormat::pdf:
            surface.reset(
                cairo_pdf_surface_create_for_stream(appendBytes, &bytes, width * pointsPerMm, height * pointsPerMm));
            cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "kalmor-calc (KALMOR V)");
            cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
            break;
        case ReportFormat::svg:
            surface.reset(
                cairo_svg_surface_create_for_stream(appendBytes, &bytes, width * pointsPerMm, height * pointsPerMm));
            break;
        case ReportFormat::png:
            scale = pngDotsPerMm;
            surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width * scale + 0.5),
                                                     static_cast<int>(height * scale + 0.5)));
            break;
    }
    check(cairo_surface_status(surface.get()));
    {
        Context cairo(cairo_create(surface.get()));
        cairo_scale(cairo.get(), scale, scale);
        Canvas canvas(cairo.get());
        canvas.fillRectangle(0, 0, width, height, {1, 1, 1});
        draw(canvas);
        cairo_show_page(cairo.get());
        check(cairo_status(cairo.get()));
    }
    if (format == ReportFormat::png) {
        check(cairo_surface_write_to_png_stream(surface.get(), appendBytes, &bytes));
        recordResolution(bytes, scale);
    }
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()));
    return bytes;
}

void measureOnCanvas(const std::function<void(Canvas&)>& measure) {
    const Surface surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR, nullptr));
    check(cairo_surface_status(surface.get()));
    const Context cairo(cairo_create(surface.get()));
    cairo_scale(cairo.get(), pointsPerMm, pointsPerMm);
    Canvas canvas(cairo.get());
    measure(canvas);
}

}  // namespace kalmor::report
