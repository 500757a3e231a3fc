#include "report/Style.h"

#include <array>

#include "report/ReportFormat.h"

namespace kalmor::report::style {
namespace {

// Twelve styles, each unlike the others in colour and in dashes or marker:
// the six designs a sheet overlays, and up to twelve loads of a deflection page.
const std::array<DesignStyle, maxDrawnCurves> designStyles{{
    {{0.10, 0.27, 0.60}, {}, Marker::circle},
    {{0.75, 0.17, 0.12}, {2.4, 1.2}, Marker::square},
    {{0.10, 0.50, 0.25}, {0.5, 0.9}, Marker::triangle},
    {{0.45, 0.22, 0.58}, {3.0, 1.0, 0.6, 1.0}, Marker::diamond},
    {{0.82, 0.45, 0.05}, {4.5, 1.5}, Marker::invertedTriangle},
    {{0.20, 0.20, 0.20}, {3.0, 0.8, 0.6, 0.8, 0.6, 0.8}, Marker::cross},
    {{0.00, 0.60, 0.65}, {1.2, 0.8}, Marker::square},
    {{0.55, 0.35, 0.15}, {}, Marker::triangle},
    {{0.85, 0.20, 0.55}, {4.5, 1.0, 0.6, 1.0}, Marker::circle},
    {{0.50, 0.55, 0.10}, {2.4, 0.8, 0.6, 0.8}, Marker::cross},
    {{0.35, 0.60, 0.90}, {0.5, 0.6}, Marker::diamond},
    {{0.55, 0.55, 0.55}, {6.0, 1.5}, Marker::invertedTriangle},
}};
static_assert(maxDrawnCurves >= maxReportDesigns, "one style for each design a report may overlay");

}  // namespace

const DesignStyle& designStyle(std::size_t index) { return designStyles[index % designStyles.size()]; }

Pen curvePen(std::size_t index) { return {designStyle(index).colour, curveWidth, designStyle(index).dashes}; }

Pen borePen(std::size_t index) { return {designStyle(index).colour, boreWidth, {0.8, 0.6}}; }

Pen legendPen(std::size_t index) { return {designStyle(index).colour, legendSampleWidth, designStyle(index).dashes}; }

}  // namespace kalmor::report::style
