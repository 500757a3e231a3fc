#include "bench/DesignFiles.h"

#include <memory>

#include "core/fileformats/DesignFileFormat.h"
#include "platform/RuntimeError.h"
#include "bench/FileReadError.h"

namespace kalmor::bench {

std::string readInputFile(FileSystem& files, const std::string& path) {
    try {
        return files.read(path);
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

RodDesign readDesignFile(FileSystem& files, const std::string& path) {
    const std::string bytes = readInputFile(files, path);
    try {
        return designFromText(bytes);
    } catch (const FileReadError& error) {
        throw FileReadError(error.code(), path);
    }
}

void saveFile(FileSystem& files, const std::string& name, const std::string& bytes, FileSystem::Replacing replacing) {
    saveFilesTogether(files, {{name, bytes, replacing}});
}

void saveFilesTogether(FileSystem& files, const std::vector<FileToSave>& named) {
    std::vector<std::unique_ptr<FileWriter>> writers;
    const std::string* current = nullptr;
    try {
        for (const FileToSave& file : named) {
            current = &file.name;
            writers.push_back(file.replacing == FileSystem::Replacing::regularFile ? files.create(file.name)
                                                                                    : files.createNew(file.name));
            writers.back()->write(file.bytes);
        }
        for (std::size_t i = 0; i < writers.size(); ++i) {
            current = &named[i].name;
            writers[i]->commit();
        }
    } catch (const RuntimeError& error) {
        throw RuntimeError(error.code(), current ? *current : std::string());
    }
}

void saveNewFile(FileSystem& files, const std::string& name, const std::string& bytes) {
    saveFile(files, name, bytes, FileSystem::Replacing::nothing);
}

}  // namespace kalmor::bench
