#pragma once
#include <cstddef>
#include <vector>

#include "report/Canvas.h"

// The look of the bench sheet: fonts, pens and the line style of each design.
namespace kalmor::report::style {

inline const Font titleFont{15, true};
inline const Font subtitleFont{8};
inline const Font sectionFont{8.5, true};
inline const Font plotTitleFont{8.5, true};
inline const Font labelFont{7};
inline const Font valueFont{7, true};
inline const Font tickFont{6};
inline const Font axisTitleFont{6.5};
inline const Font zoneFont{5.5};
inline const Font footerFont{6};
inline const Font tagFont{6, true};
inline const Font noteFont{6.5};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour inkGrey{0.35, 0.35, 0.35};
inline constexpr Colour axisTitleColour{0.25, 0.25, 0.25};
inline constexpr Colour ruleGrey{0.55, 0.55, 0.55};
inline constexpr Colour plotBackground{1, 1, 1};
inline constexpr Colour zoneShade{0.45, 0.45, 0.45};
// The limits of the swell, handle and reel seat of rods whose fittings differ.
inline constexpr double zoneLimitWidth = 0.25;
inline const std::vector<double> zoneLimitDashes{0.6, 0.6};
inline constexpr Colour tableStripe{0.94, 0.95, 0.97};
inline constexpr Colour tableHead{0.86, 0.89, 0.93};

inline const Pen framePen{{0.2, 0.2, 0.2}, 0.25, {}};
inline const Pen gridPen{{0.82, 0.82, 0.82}, 0.15, {}};
inline const Pen rulePen{ruleGrey, 0.3, {}};
inline const Pen ferrulePen{{0.15, 0.15, 0.15}, 0.3, {1.2, 0.8}};
inline constexpr double tickLength = 1.2;
inline const Pen unloadedRodPen{{0.45, 0.45, 0.45}, 0.3, {1.5, 1.0}};
inline constexpr Colour clampShade{0.8, 0.8, 0.8};
inline const Pen clampHatchPen{{0.3, 0.3, 0.3}, 0.15, {}};

// The width of the curves of the designs: no other line of a plot has it.
inline constexpr double curveWidth = 0.45;
// The width of the bore lines and of the legend's samples.
inline constexpr double boreWidth = 0.25;
inline constexpr double legendSampleWidth = 0.55;
// How dark the bore of a hollow design is shaded in its colour.
inline constexpr double boreShade = 0.16;

enum class Marker { circle, square, triangle, diamond, invertedTriangle, cross };

// Colour, dash pattern and marker of the design at an index (0 for the first).
struct DesignStyle {
    Colour colour;
    std::vector<double> dashes;
    Marker marker;
};
const DesignStyle& designStyle(std::size_t index);

// The pen of a design's curve, bore or legend sample.
Pen curvePen(std::size_t index);
Pen borePen(std::size_t index);
Pen legendPen(std::size_t index);

}  // namespace kalmor::report::style
