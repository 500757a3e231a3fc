// The yardstick of the report benchmark: the least a program does to write a
// PDF page of text with pango and cairo, written apart from the report
// library. An A4 page, one context and one font (DejaVu Sans 7 pt) set up once
// and reused for a few lines of text, written to the file named.
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PAGE.pdf\n", argv[0]);
        return 2;
    }
    constexpr double pointsPerMm = 72 / 25.4;
    cairo_surface_t* surface = cairo_pdf_surface_create(argv[1], 210 * pointsPerMm, 297 * pointsPerMm);
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, pointsPerMm, pointsPerMm);
    PangoLayout* layout = pango_cairo_create_layout(cairo);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans");
    pango_font_description_set_absolute_size(font, 7 * 25.4 / 72 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    const char* const lines[] = {"Stations tous les 5 cm", "cm   diam. mm   forme mm", "0   1.60   0.80",
                                 "5   2.46   1.23", "10   3.11   1.56"};
    double y = 20;
    for (const char* line : lines) {
        pango_layout_set_text(layout, line, -1);
        cairo_move_to(cairo, 20, y);
        pango_cairo_show_layout(cairo, layout);
        y += 4;
    }
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_show_page(cairo);
    const bool drawn = cairo_status(cairo) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cairo);
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return drawn && written ? 0 : 1;
}
