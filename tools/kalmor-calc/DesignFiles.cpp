#include "tools/kalmor-calc/DesignFiles.h"

#include "core/calc/ProfileJoin.h"
#include "core/calc/StressFromProfile.h"
#include "core/design/DesignChecks.h"
#include "core/fileformats/DesignFileFormat.h"
#include "platform/Cp850.h"
#include "platform/RuntimeError.h"
#include "tools/kalmor-calc/FileReadError.h"
#include "tools/kalmor-calc/ProfileCsv.h"

namespace kalmor::calc {

std::string readInputFile(FileSystem& files, const std::string& path) {
    try {
        return files.read(cp850(path));
    } catch (const RuntimeError& error) {
        throw FileReadError(error.code(), path);
    }
}

RodDesign designFromText(const std::string& bytes) {
    RodDesign design;
    createStartupTables(design);
    try {
        readDesign(bytes, design);
    } catch (const RuntimeError& error) {
        throw FileReadError(error.code(), error.what());
    }
    return design;
}

RodDesign readDesignFile(FileSystem& files, const std::string& path) { return designFromText(readInputFile(files, path)); }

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
