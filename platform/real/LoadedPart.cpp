#include "platform/real/LoadedPart.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

namespace kalmor {
namespace {

// Where a program's modules are: lib/kalmor/modules beside its bin folder,
// then its own folder.
std::vector<std::filesystem::path> partFolders() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path folder = program.parent_path();
    return {folder.parent_path() / "lib" / "kalmor" / "modules", folder};
}

void* loadPart(const std::string& file, std::string& failure) {
    static std::map<std::string, void*> loaded;
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
    failure = "module " + file + " introuvable";
    for (const std::filesystem::path& folder : partFolders()) {
        const std::filesystem::path path = folder / file;
        std::error_code error;
        if (!std::filesystem::exists(path, error)) continue;
        if (void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL)) return loaded[file] = handle;
        failure = dlerror();
    }
    return nullptr;
}

}  // namespace

void* partSymbol(const std::string& file, const char* symbol, std::string& failure) {
    void* handle = loadPart(file, failure);
    if (handle == nullptr) return nullptr;
    void* address = dlsym(handle, symbol);
    if (address == nullptr) failure = "module " + file + " sans " + symbol;
    return address;
}

void* librarySymbol(const char* soname, const char* symbol) {
    void* handle = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
    return handle == nullptr ? nullptr : dlsym(handle, symbol);
}

}  // namespace kalmor
