#pragma once
#include "tools/kalmor-calc/Pictures.h"

namespace kalmor::calc {

// The pictures drawn by the report library linked in.
class DrawnPictures : public Pictures {
public:
    std::string graphPng(const Bitmap& bitmap, int scale) override;
    std::string benchSheet(const std::vector<bench::NamedRod>& rods, const std::vector<StaticTest>& tests,
                           report::ReportFormat format, report::Paper paper, bench::Units units) override;
    void prepareBenchSheet(report::ReportFormat format) override;
    void prepareBenchSheetFont(report::ReportFormat format, bool bold) override;
    std::string deflectionPage(const bench::DeflectionReport& deflection, report::ReportFormat format,
                               bench::Units units, int scale) override;
};

}  // namespace kalmor::calc
