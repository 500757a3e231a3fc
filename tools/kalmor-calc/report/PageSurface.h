#pragma once
#include <functional>
#include <string>

#include "tools/kalmor-calc/Options.h"
#include "tools/kalmor-calc/report/Canvas.h"

namespace kalmor::calc::report {

// A page of width x height millimetres drawn by `draw` on a PDF, SVG or PNG
// surface (pngDotsPerMm pixels a millimetre), as the bytes of its file. Refused
// (std::runtime_error) without the DejaVu Sans font or when cairo fails.
std::string renderPage(ReportFormat format, double width, double height, double pngDotsPerMm,
                       const std::function<void(Canvas&)>& draw);

// Runs `measure` with a canvas that draws nowhere: the sizes of texts and keys
// before the page they set the size of is made.
void measureOnCanvas(const std::function<void(Canvas&)>& measure);

}  // namespace kalmor::calc::report
