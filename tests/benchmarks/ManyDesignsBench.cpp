// Times `kalmor-calc taper` on 1000 design files in one process, in each output
// format, against the calculations alone, and prints the ratios. The files are
// written into a temporary directory and run through the command itself, read
// by the directory file system, the output going to a stream that discards it;
// the calculations alone are the same tapers on the same designs, already read.
// The reading alone is timed as well, to tell how the rest is shared out.
// A figure to read, not a test.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "core/calc/GarrisonCurve.h"
#include "core/calc/TaperComputation.h"
#include "core/fileformats/DesignFileFormat.h"
#include "platform/Cp850.h"
#include "platform/real/DirectoryFileSystem.h"
#include "tests/benchmarks/RatioReporter.h"
#include "tests/support/TypicalRod.h"
#include "tools/kalmor-calc/CommandLine.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor {
namespace {

constexpr int designCount = 1000;
const char* const formats[] = {"text", "csv", "json"};

// Rods of 180 to 300 cm, the lengths of most rods, every other one hollow
// (walls of 1.2 to 2.4 mm), every third with a swell, handle and reel seat.
RodDesign variedDesign(int n) {
    RodDesign design = test::typicalDesign(static_cast<int16_t>(180 + n % 121));
    design.rodName = "Essai " + std::to_string(n);
    const bool hollow = n % 2 == 1;
    if (hollow) {
        design.minWall = 1.2f;
        design.maxWall = 2.4f;
    }
    if (n % 3 == 0) test::giveSwell(design, 10, 20, 10, hollow ? "maxi" : "mini");
    placeGarrisonCurve(design);
    return design;
}

std::string fileName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "canne%04d.klr", n);
    return name;
}

// A directory of its own under the temporary directory, removed with the object.
class DesignDirectory {
public:
    DesignDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kalmor-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory: " + pattern);
        path_ = pattern;
        for (int n = 0; n < designCount; ++n) {
            std::ofstream file(std::filesystem::path(path_) / fileName(n), std::ios::binary);
            file << writeDesignText(variedDesign(n));
            if (!file) throw std::runtime_error("cannot write into " + path_);
        }
    }
    ~DesignDirectory() { std::filesystem::remove_all(path_); }
    DesignDirectory(const DesignDirectory&) = delete;
    DesignDirectory& operator=(const DesignDirectory&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::vector<std::string> designNames() {
    std::vector<std::string> names;
    for (int n = 0; n < designCount; ++n) names.push_back(fileName(n));
    return names;
}

RodDesign readDesignFile(FileSystem& files, const std::string& name) {
    RodDesign design;
    createStartupTables(design);
    readDesign(files.read(cp850(name)), design);
    return design;
}

// A stream buffer that counts what it is given and keeps none of it.
class DiscardingBuffer : public std::streambuf {
public:
    std::streamsize count = 0;

protected:
    int_type overflow(int_type c) override {
        ++count;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        count += n;
        return n;
    }
};

void DesignsCalculated(benchmark::State& state, const std::string& directory) {
    DirectoryFileSystem files(directory);
    std::vector<RodDesign> designs;
    for (const std::string& name : designNames()) designs.push_back(readDesignFile(files, name));
    ProgressListener silent;
    CalculationTables work;
    for (auto _ : state)
        for (RodDesign& design : designs) {
            computeTaper(design, silent, work);
            benchmark::DoNotOptimize(design.taperProfile[design.rodLength]);
        }
}

void DesignsRead(benchmark::State& state, const std::string& directory) {
    DirectoryFileSystem files(directory);
    const std::vector<std::string> names = designNames();
    for (auto _ : state)
        for (const std::string& name : names) {
            RodDesign design = readDesignFile(files, name);
            benchmark::DoNotOptimize(design.stressCurve[design.rodLength]);
        }
}

void TaperCommand(benchmark::State& state, const std::string& directory, const std::string& format) {
    DirectoryFileSystem files(directory);
    std::vector<std::string> arguments{"taper"};
    for (const std::string& name : designNames()) arguments.push_back(name);
    arguments.insert(arguments.end(), {"--format", format});
    const calc::Options options = calc::parseOptions(arguments);
    DiscardingBuffer discarded;
    std::ostream out(&discarded);
    for (auto _ : state) calc::runCommand(options, files, out);
    state.counters["bytes"] = static_cast<double>(discarded.count / static_cast<std::streamsize>(state.iterations()));
}

}  // namespace
}  // namespace kalmor

int main(int argc, char** argv) {
    using namespace kalmor;
    const DesignDirectory directory;
    benchmark::RegisterBenchmark("DesignsCalculated", DesignsCalculated, directory.path())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DesignsRead", DesignsRead, directory.path())->Unit(benchmark::kMillisecond);
    for (const std::string format : formats)
        benchmark::RegisterBenchmark(("TaperCommand/" + format).c_str(), TaperCommand, directory.path(), format)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double reading = reporter.ratio("DesignsRead", "DesignsCalculated");
    if (reading > 0)
        std::printf("%d design files read alone: %.2f times their calculations alone\n", designCount, reading);
    for (const std::string format : formats) {
        const double ratio = reporter.ratio("TaperCommand/" + format, "DesignsCalculated");
        if (ratio > 0)
            std::printf("kalmor-calc taper of %d design files, %s: %.2f times their calculations alone\n",
                        designCount, format.c_str(), ratio);
    }
    benchmark::Shutdown();
    return 0;
}
