#pragma once
#include <string>
#include <vector>

#include "bench/Comparison.h"
#include "bench/DeflectionRequest.h"
#include "bench/ShownUnits.h"
#include "core/calc/DesignAction.h"
#include "platform/Graphics.h"
#include "report/ReportFormat.h"

namespace kalmor::calc {

// What kalmor-calc draws, with the report library (cairo, pango, libpng).
class Pictures {
public:
    virtual ~Pictures() = default;
    // A graph's one-bit PNG, each pixel made scale x scale.
    virtual std::string graphPng(const Bitmap& bitmap, int scale) = 0;
    // The bench sheet of the designs, with their static tests.
    virtual std::string benchSheet(const std::vector<bench::NamedRod>& rods, const std::vector<StaticTest>& tests,
                                   report::ReportFormat format, report::Paper paper, bench::Units units) = 0;
    // Begins what a bench sheet needs before the calculations start (they
    // slow the loading of a library down): fontconfig's configuration set up.
    virtual void beginBenchSheet() {}
    // What a bench sheet in `format` will draw with made ready while the
    // calculations run: the drawing loaded, fontconfig's configuration waited
    // for and, for a PDF, the page's fonts loaded.
    virtual void prepareBenchSheet(report::ReportFormat format) = 0;
    // The part of it for one weight of the fonts, which may run on one thread
    // while the other weight's runs on another.
    virtual void prepareBenchSheetFont(report::ReportFormat format, bool bold) = 0;
    // deflect's page of the bent shapes.
    virtual std::string deflectionPage(const bench::DeflectionReport& deflection, report::ReportFormat format,
                                       bench::Units units, int scale) = 0;
};

// The pictures of this program, chosen when it is linked: kalmor-calc's are
// in a module that it loads only when a picture is asked for
// (LoadedPictures.cpp), so that a text command loads none of these libraries;
// the tests draw with the report library linked in (LinkedPictures.cpp).
Pictures& pictures();

}  // namespace kalmor::calc
