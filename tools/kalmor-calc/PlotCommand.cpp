// plot: the profile and stress graphs of the old program as PNG pictures.
#include <ostream>
#include <string>
#include <vector>

#include "bench/DesignFiles.h"
#include "core/calc/TaperComputation.h"
#include "core/graphs/ProfileGraph.h"
#include "core/graphs/StressGraph.h"
#include "platform/Graphics.h"
#include "tools/kalmor-calc/Pictures.h"
#include "tools/kalmor-calc/SharedOptions.h"

namespace kalmor::calc {
namespace {

void runPlot(const Options& options, FileSystem& files, std::ostream&) {
    RodDesign design = bench::readDesignFile(files, options.designPath);
    std::vector<bench::FileToSave> pictures;
    if (!options.stressPng.empty()) {
        checkStressGraph(design);
        GraphicsPage page;
        drawStressGraphPage(design, page);
        pictures.push_back({options.stressPng, calc::pictures().graphPng(page.bitmap, options.scale)});
    }
    if (!options.profilePng.empty()) {
        ProgressListener quiet;
        computeTaper(design, quiet);
        checkProfileGraph(design);
        GraphicsPage page;
        drawProfileGraphPage(design, page);
        pictures.push_back({options.profilePng, calc::pictures().graphPng(page.bitmap, options.scale)});
    }
    // Both pictures whole, or neither.
    bench::saveFilesTogether(files, pictures);
}

void checkPlot(const Options& options) {
    if (options.profilePng.empty() && options.stressPng.empty()) throw UsageError("plot demande --profile-png ou --stress-png");
}

}  // namespace

extern const Subcommand plotCommand{
    "plot",
    "plot FICHIER.klr [--profile-png PROFIL.png] [--stress-png CONTRAINTES.png] [--scale 1|2]\n",
    "plot    dessine le profil et la courbe de contraintes en PNG ;\n",
    {{"--profile-png", nullptr, true, false, [](Options& o, const std::string& value, const std::string&) { o.profilePng = value; }},
     {"--stress-png", nullptr, true, false, [](Options& o, const std::string& value, const std::string&) { o.stressPng = value; }},
     scaleOption},
    DesignCount::one,
    checkPlot,
    runPlot,
};

}  // namespace kalmor::calc
