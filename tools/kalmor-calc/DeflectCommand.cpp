#include "tools/kalmor-calc/DeflectCommand.h"

#include <memory>
#include <utility>
#include <vector>

#include "bench/DeflectionRequest.h"
#include "bench/DesignFiles.h"
#include "platform/Cp850.h"
#include "report/DeflectionPage.h"
#include "tools/kalmor-calc/DeflectReport.h"

namespace kalmor::calc {
namespace {

// The pictures asked for, each written whole or not at all; both are begun
// before either is finished, so that a name that cannot be written leaves
// neither.
void writePictures(const Options& options, FileSystem& files, const bench::DeflectionReport& report) {
    std::vector<std::pair<std::unique_ptr<FileWriter>, std::string>> pictures;
    if (!options.deflectPng.empty())
        pictures.emplace_back(files.create(cp850(options.deflectPng)),
                              report::renderDeflection(report, ReportFormat::png, options.units, options.scale));
    if (!options.deflectSvg.empty())
        pictures.emplace_back(files.create(cp850(options.deflectSvg)),
                              report::renderDeflection(report, ReportFormat::svg, options.units, options.scale));
    for (auto& [writer, bytes] : pictures) writer->write(bytes);
    for (auto& picture : pictures) picture.first->commit();
}

}  // namespace

void runDeflect(const Options& options, FileSystem& files, std::ostream& out) {
    RodDesign read = bench::readDesignFile(files, options.designPath);
    std::optional<std::string> profileCsv;
    if (!options.profilePath.empty()) profileCsv = bench::readInputFile(files, options.profilePath);
    const RodDesign design = bench::profiledDesign(std::move(read), profileCsv);
    const bench::DeflectionReport report = bench::deflect(design, options.deflect);
    writePictures(options, files, report);
    writeDeflectionReport(out, report, options.format);
}

}  // namespace kalmor::calc
