#include "report/ReportFormat.h"

#include <algorithm>
#include <cctype>

namespace kalmor::report {

std::optional<ReportFormat> reportFormatOf(const std::string& path) {
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return std::nullopt;
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    if (extension == "pdf") return ReportFormat::pdf;
    if (extension == "svg") return ReportFormat::svg;
    if (extension == "png") return ReportFormat::png;
    return std::nullopt;
}

}  // namespace kalmor::report
