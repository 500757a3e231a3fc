#include "tools/kalmor-calc/DesignFiles.h"

#include "core/calc/ProfileJoin.h"
#include "core/calc/StressFromProfile.h"
#include "core/design/DesignChecks.h"
#include "core/fileformats/DesignFileFormat.h"
#include "platform/Cp850.h"
#include "tools/kalmor-calc/ProfileCsv.h"

namespace kalmor::calc {

RodDesign designFromText(const std::string& bytes) {
    RodDesign design;
    createStartupTables(design);
    readDesign(bytes, design);
    return design;
}

RodDesign readDesignFile(FileSystem& files, const std::string& path) { return designFromText(files.read(cp850(path))); }

void takeStressOfProfile(RodDesign& design, const std::string& profileCsv, CalculationTables& work) {
    checkRodLength(design);
    design.taperProfile = joinProfilePoints(readProfileCsv(profileCsv, design.rodLength));
    ProgressListener quiet;
    computeStressFromProfile(design, quiet, work);
}

void saveFile(FileSystem& files, const std::string& name, const std::string& bytes) {
    auto writer = files.create(cp850(name));
    writer->write(bytes);
    writer->commit();
}

}  // namespace kalmor::calc
