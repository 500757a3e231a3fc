#pragma once
#include <cairo.h>
#include <pango/pangocairo.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kalmor::report {

// A colour, each channel 0..1.
struct Colour {
    double red, green, blue;
};

// How a line is drawn: colour, width (mm) and dash pattern (mm, empty for solid).
struct Pen {
    Colour colour;
    double width;
    std::vector<double> dashes;
};

enum class Align { left, centre, right };

// A text style of the page: DejaVu Sans at a size in points.
struct Font {
    double points;
    bool bold = false;
};

struct Point {
    double x, y;
};

// One page drawn in millimetres from its top left corner, the same calls on a
// PDF, SVG or PNG surface. Texts are UTF-8 laid out by pango, so that they
// stay text in the PDF; a system without the DejaVu Sans font is refused
// (UnusableInput) at the first text. Texts are laid out in one size for each
// weight and drawn scaled, each text laid out once however often it is
// measured and drawn: pango and fontconfig load a font for each size and
// weight, the costly part of a page.
class Canvas {
public:
    explicit Canvas(cairo_t* cairo);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // A text whose anchor is (x, y): its left, centre or right end, at the
    // top of the line (y is the top of the text box).
    void text(double x, double y, const std::string& utf8, const Font& font, Align align = Align::left,
              Colour colour = {0, 0, 0});
    // A text broken at its spaces into lines no wider than width, from (x, y)
    // its top left corner; wrappedHeight is the height it takes.
    void wrappedText(double x, double y, double width, const std::string& utf8, const Font& font,
                     Colour colour = {0, 0, 0});
    double wrappedHeight(double width, const std::string& utf8, const Font& font);
    // A text cut short with an ellipsis where it is wider than width.
    void shortenedText(double x, double y, double width, const std::string& utf8, const Font& font,
                       Colour colour = {0, 0, 0});
    // The same turned a quarter anticlockwise, centred on (x, y) (a vertical axis title),
    // broken into lines no longer than wrapWidth when it is given.
    void verticalText(double x, double y, const std::string& utf8, const Font& font, Colour colour = {0, 0, 0},
                      double wrapWidth = 0);
    // Width and height in millimetres of a text set in a font.
    double textWidth(const std::string& utf8, const Font& font);
    double lineHeight(const Font& font);

    // One stroked path through the points (one path element in an SVG),
    // leaving out those that move the line by 5 µm or less.
    void polyline(const std::vector<Point>& points, const Pen& pen);
    void line(Point from, Point to, const Pen& pen) { polyline({from, to}, pen); }
    void fillRectangle(double x, double y, double width, double height, Colour colour, double alpha = 1);
    void strokeRectangle(double x, double y, double width, double height, const Pen& pen);
    // Filled polygons, all in one path (the markers of a curve).
    void fillPolygons(const std::vector<std::vector<Point>>& polygons, Colour colour, double alpha = 1);

    // Drawing limited to a rectangle until the matching unclip.
    void clip(double x, double y, double width, double height);
    void unclip();

private:
    enum class Fit { none, wrap, ellipsis };
    struct Size {
        double width, height;
    };
    const PangoFontDescription* descriptionOf(const Font& font);
    void checkFamily(const PangoFontDescription* description, bool bold);
    // The text laid out in the font's weight, fitted to width (mm) unless
    // fit is none; the same layout each time it is asked for.
    PangoLayout* layoutFor(const std::string& utf8, const Font& font, double width = 0, Fit fit = Fit::none);
    static Size sizeOf(PangoLayout* layout, const Font& font);
    // A text's size on one line: its size in the layout's type, scaled.
    Size lineSize(const std::string& utf8, const Font& font);
    void show(double x, double y, PangoLayout* layout, const Font& font, Colour colour);
    void setPen(const Pen& pen);

    // A text's layout as it is looked for (the text not copied) and kept.
    struct LayoutQuery {
        std::string_view utf8;
        bool bold;
        int width;  // pango units, -1 for none
        Fit fit;
        bool operator==(const LayoutQuery&) const = default;
    };
    struct LayoutKey {
        std::string utf8;
        bool bold;
        int width;
        Fit fit;
        // Hashed and compared as the query it answers.
        operator LayoutQuery() const { return {utf8, bold, width, fit}; }
    };
    struct LayoutKeyHash {
        using is_transparent = void;
        std::size_t operator()(const LayoutQuery& query) const;
    };
    struct LayoutKeyEqual {
        using is_transparent = void;
        bool operator()(const LayoutQuery& a, const LayoutQuery& b) const { return a == b; }
    };
    struct LayoutRelease {
        void operator()(PangoLayout* layout) const { g_object_unref(layout); }
    };
    cairo_t* cairo_;
    // The texts' context in a weight, made when the weight's first text is:
    // a page drawn in one weight uses only that weight's font map.
    PangoContext* contextOf(bool bold);
    cairo_matrix_t textMatrix_;
    std::array<PangoContext*, 2> contexts_{};  // regular, bold
    std::map<bool, PangoFontDescription*> descriptions_;
    std::unordered_map<LayoutKey, std::unique_ptr<PangoLayout, LayoutRelease>, LayoutKeyHash, LayoutKeyEqual> layouts_;
};

}  // namespace kalmor::report
