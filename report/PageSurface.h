#pragma once
#include <functional>
#include <string>

#include "bench/ShownUnits.h"
#include "report/ReportFormat.h"
#include "report/Canvas.h"

namespace kalmor::report {

// A page of width x height millimetres drawn by `draw` on a PDF, SVG or PNG
// surface (pngDotsPerMm pixels a millimetre, recorded in the PNG so that it
// prints at its size), as the bytes of its file; `title` (UTF-8) is the PDF's
// title. Refused (UnusableInput) without the DejaVu Sans font or when cairo fails.
std::string renderPage(ReportFormat format, double width, double height, double pngDotsPerMm,
                       const std::string& title, const std::function<void(Canvas&)>& draw);

// Runs `measure` with a canvas that draws nowhere: the sizes of texts and keys
// before the page they set the size of is made.
void measureOnCanvas(const std::function<void(Canvas&)>& measure);

}  // namespace kalmor::report
