#include "tools/kalmor-calc/DrawnPictures.h"

#include "report/DeflectionPage.h"
#include "report/GraphPng.h"
#include "report/ReportPage.h"

namespace kalmor::calc {

std::string DrawnPictures::graphPng(const Bitmap& bitmap, int scale) { return report::encodePng(bitmap, scale); }

std::string DrawnPictures::benchSheet(const std::vector<bench::NamedRod>& rods, const std::vector<StaticTest>& tests,
                                      report::ReportFormat format, report::Paper paper, bench::Units units) {
    return report::renderReport(rods, tests, format, paper, units);
}

void DrawnPictures::prepareBenchSheet(report::ReportFormat format) {
    prepareBenchSheetFont(format, false);
    prepareBenchSheetFont(format, true);
}

void DrawnPictures::prepareBenchSheetFont(report::ReportFormat format, bool bold) {
    report::prepareReportFont(format, bold);
}

std::string DrawnPictures::deflectionPage(const bench::DeflectionReport& deflection, report::ReportFormat format,
                                          bench::Units units, int scale) {
    return report::renderDeflection(deflection, format, units, scale);
}

}  // namespace kalmor::calc
