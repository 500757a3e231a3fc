#include "core/fileformats/FileNames.h"

namespace kalmor {

std::string withExtension(const std::string& name, std::string_view extension) {
    if (name.size() >= extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
        return name;
    return name + "." + std::string(extension);
}

}  // namespace kalmor
