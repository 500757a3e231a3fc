#include "bench/DesignFiles.h"

#include "core/fileformats/DesignFileFormat.h"
#include "platform/Cp850.h"
#include "platform/RuntimeError.h"
#include "bench/FileReadError.h"

namespace kalmor::bench {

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

namespace {

void writeWhole(std::unique_ptr<FileWriter> writer, const std::string& bytes) {
    writer->write(bytes);
    writer->commit();
}

}  // namespace

void saveFile(FileSystem& files, const std::string& name, const std::string& bytes) {
    writeWhole(files.create(cp850(name)), bytes);
}

void saveNewFile(FileSystem& files, const std::string& name, const std::string& bytes) {
    writeWhole(files.createNew(cp850(name)), bytes);
}

}  // namespace kalmor::bench
