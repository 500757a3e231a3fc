#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace kalmor::report {

// The kinds of file a page is drawn in.
enum class ReportFormat { pdf, svg, png };

// The paper of the bench sheet.
enum class Paper { a4, letter };

// The most designs one report overlays: each has its own line style.
inline constexpr std::size_t maxReportDesigns = 6;
// The curves a picture tells apart by their line styles (the loads of a deflection page).
inline constexpr std::size_t maxDrawnCurves = 12;

// The kind of page a file is, from its extension (any case); none for another.
std::optional<ReportFormat> reportFormatOf(const std::string& path);

}  // namespace kalmor::report
