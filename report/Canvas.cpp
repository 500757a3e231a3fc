#include "report/Canvas.h"

#include "bench/BenchError.h"
#include "report/PageFonts.h"
#include "report/PolylineSimplification.h"

namespace kalmor::report {
namespace {

constexpr double millimetresPerPoint = 25.4 / 72.0;
constexpr const char* family = "DejaVu Sans";
// Every text is laid out in this size and drawn scaled to its own: pango
// loads (and fontconfig matches) one font for each weight instead of one for
// each size, and the advances are kept to a fine fraction of a millimetre.
constexpr double layoutPoints = 100;

double scaleOf(const Font& font) { return font.points / layoutPoints; }

// A point of a line that moves it by no more than this (mm) is left out: an
// eighth of a 600 dpi printer's dot, a thirtieth of the PNG page's pixel. The
// curves' points, one a centimetre of rod, are mostly of that kind, and each
// costs cairo its share of stroking, printing and compressing.
constexpr double invisibleDeviation = 0.005;

void setColour(cairo_t* cairo, Colour colour, double alpha = 1) {
    cairo_set_source_rgba(cairo, colour.red, colour.green, colour.blue, alpha);
}

}  // namespace

namespace {

// The texts' context in one weight: the cairo context's, in the pages' font
// map of that weight.
PangoContext* textContext(cairo_t* cairo, bool bold) {
    PangoContext* context = pango_font_map_create_context(pageFontMap(bold));
    pango_cairo_update_context(cairo, context);
    // The language pango gives the texts' runs, so that the check of the
    // family and an empty text (its line's height) take the fonts loaded for
    // the texts and load no others.
    pango_context_set_language(context, pango_language_get_default());
    // Metrics unhinted and glyphs where the font puts them, not on whole
    // millimetres: the same widths on every surface.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    pango_context_set_round_glyph_positions(context, FALSE);
    cairo_font_options_destroy(options);
    return context;
}

}  // namespace

Canvas::Canvas(cairo_t* cairo) : cairo_(cairo) { cairo_get_matrix(cairo, &textMatrix_); }

Canvas::~Canvas() {
    for (const auto& [font, description] : descriptions_) pango_font_description_free(description);
    for (PangoContext* context : contexts_)
        if (context) g_object_unref(context);
}

PangoContext* Canvas::contextOf(bool bold) {
    PangoContext*& context = contexts_[bold];
    if (context == nullptr) {
        // In the canvas's own matrix, whatever the drawing has done to it since.
        cairo_matrix_t current;
        cairo_get_matrix(cairo_, &current);
        cairo_set_matrix(cairo_, &textMatrix_);
        context = textContext(cairo_, bold);
        cairo_set_matrix(cairo_, &current);
    }
    return context;
}

const PangoFontDescription* Canvas::descriptionOf(const Font& font) {
    auto [found, added] = descriptions_.try_emplace(font.bold, nullptr);
    if (added) {
        PangoFontDescription* description = pango_font_description_new();
        pango_font_description_set_family_static(description, family);
        pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(description, layoutPoints * millimetresPerPoint * PANGO_SCALE);
        found->second = description;
        if (descriptions_.size() == 1) checkFamily(description, font.bold);
    }
    return found->second;
}

// The first font the page asks for, loaded as its texts will be: refused
// when fontconfig gives another family in place of DejaVu Sans.
void Canvas::checkFamily(const PangoFontDescription* description, bool bold) {
    PangoFont* font = pango_context_load_font(contextOf(bold), description);
    std::string found;
    if (font) {
        PangoFontDescription* described = pango_font_describe(font);
        if (const char* name = pango_font_description_get_family(described)) found = name;
        pango_font_description_free(described);
        g_object_unref(font);
    }
    if (found != family) throw bench::UnusableInput("police DejaVu Sans introuvable (paquet fonts-dejavu-core)");
}

PangoLayout* Canvas::layoutFor(const std::string& utf8, const Font& font, double width, Fit fit) {
    const int pangoWidth = fit == Fit::none ? -1 : static_cast<int>(width / scaleOf(font) * PANGO_SCALE);
    const PangoFontDescription* description = descriptionOf(font);
    const LayoutQuery query{utf8, font.bold, pangoWidth, fit};
    auto found = layouts_.find(query);
    if (found == layouts_.end()) {
        found = layouts_.try_emplace({utf8, font.bold, pangoWidth, fit}).first;
        PangoLayout* layout = pango_layout_new(contextOf(font.bold));
        found->second.reset(layout);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_font_description(layout, description);
        pango_layout_set_width(layout, pangoWidth);
        pango_layout_set_ellipsize(layout, fit == Fit::ellipsis ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
        pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    }
    return found->second.get();
}

std::size_t Canvas::LayoutKeyHash::operator()(const LayoutQuery& query) const {
    const std::size_t text = std::hash<std::string_view>{}(query.utf8);
    const std::size_t shape = (static_cast<std::size_t>(query.width) << 3) ^ (static_cast<std::size_t>(query.fit) << 1) ^
                              static_cast<std::size_t>(query.bold);
    return text ^ (shape + 0x9e3779b97f4a7c15 + (text << 6) + (text >> 2));
}

Canvas::Size Canvas::sizeOf(PangoLayout* layout, const Font& font) {
    int width = 0, height = 0;
    pango_layout_get_size(layout, &width, &height);
    return {width * scaleOf(font) / PANGO_SCALE, height * scaleOf(font) / PANGO_SCALE};
}

Canvas::Size Canvas::lineSize(const std::string& utf8, const Font& font) {
    const Font layoutFont{layoutPoints, font.bold};
    const Size laidOut = sizeOf(layoutFor(utf8, layoutFont), layoutFont);
    return {laidOut.width * scaleOf(font), laidOut.height * scaleOf(font)};
}

void Canvas::show(double x, double y, PangoLayout* layout, const Font& font, Colour colour) {
    cairo_save(cairo_);
    setColour(cairo_, colour);
    cairo_translate(cairo_, x, y);
    cairo_scale(cairo_, scaleOf(font), scaleOf(font));
    cairo_move_to(cairo_, 0, 0);
    pango_cairo_show_layout(cairo_, layout);
    cairo_restore(cairo_);
}

void Canvas::wrappedText(double x, double y, double width, const std::string& utf8, const Font& font, Colour colour) {
    show(x, y, layoutFor(utf8, font, width, Fit::wrap), font, colour);
}

double Canvas::wrappedHeight(double width, const std::string& utf8, const Font& font) {
    return sizeOf(layoutFor(utf8, font, width, Fit::wrap), font).height;
}

void Canvas::shortenedText(double x, double y, double width, const std::string& utf8, const Font& font, Colour colour) {
    show(x, y, layoutFor(utf8, font, width, Fit::ellipsis), font, colour);
}

double Canvas::textWidth(const std::string& utf8, const Font& font) { return lineSize(utf8, font).width; }

double Canvas::lineHeight(const Font& font) { return lineSize("0", font).height; }

void Canvas::text(double x, double y, const std::string& utf8, const Font& font, Align align, Colour colour) {
    const double width = align == Align::left ? 0 : lineSize(utf8, font).width;
    show(x - (align == Align::centre ? width / 2 : width), y, layoutFor(utf8, font), font, colour);
}

void Canvas::verticalText(double x, double y, const std::string& utf8, const Font& font, Colour colour,
                          double wrapWidth) {
    PangoLayout* layout = layoutFor(utf8, font, wrapWidth, wrapWidth > 0 ? Fit::wrap : Fit::none);
    const Size size = sizeOf(layout, font);
    cairo_save(cairo_);
    cairo_translate(cairo_, x, y);
    cairo_rotate(cairo_, -G_PI / 2);
    show(-size.width / 2, -size.height / 2, layout, font, colour);
    cairo_restore(cairo_);
}

void Canvas::setPen(const Pen& pen) {
    setColour(cairo_, pen.colour);
    cairo_set_line_width(cairo_, pen.width);
    cairo_set_dash(cairo_, pen.dashes.data(), static_cast<int>(pen.dashes.size()), 0);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo_, pen.dashes.empty() ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
}

void Canvas::polyline(const std::vector<Point>& line, const Pen& pen) {
    const std::vector<Point> points = simplifiedPolyline(line, invisibleDeviation);
    if (points.size() < 2) return;
    cairo_new_path(cairo_);
    cairo_move_to(cairo_, points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cairo_, points[i].x, points[i].y);
    setPen(pen);
    cairo_stroke(cairo_);
}

void Canvas::fillRectangle(double x, double y, double width, double height, Colour colour, double alpha) {
    cairo_new_path(cairo_);
    cairo_rectangle(cairo_, x, y, width, height);
    setColour(cairo_, colour, alpha);
    cairo_fill(cairo_);
}

void Canvas::strokeRectangle(double x, double y, double width, double height, const Pen& pen) {
    cairo_new_path(cairo_);
    cairo_rectangle(cairo_, x, y, width, height);
    setPen(pen);
    cairo_stroke(cairo_);
}

void Canvas::fillPolygons(const std::vector<std::vector<Point>>& polygons, Colour colour, double alpha) {
    if (polygons.empty()) return;
    cairo_new_path(cairo_);
    for (const auto& polygon : polygons) {
        if (polygon.empty()) continue;
        cairo_move_to(cairo_, polygon.front().x, polygon.front().y);
        for (std::size_t i = 1; i < polygon.size(); ++i) cairo_line_to(cairo_, polygon[i].x, polygon[i].y);
        cairo_close_path(cairo_);
    }
    setColour(cairo_, colour, alpha);
    cairo_fill(cairo_);
}

void Canvas::clip(double x, double y, double width, double height) {
    cairo_save(cairo_);
    cairo_new_path(cairo_);
    cairo_rectangle(cairo_, x, y, width, height);
    cairo_clip(cairo_);
}

void Canvas::unclip() { cairo_restore(cairo_); }

}  // namespace kalmor::report
