#pragma once
#include <string_view>
#include <vector>

namespace kalmor::atelier {

// A file of the page, built into the program.
struct PageFile {
    std::string_view path;  // "/index.html", "/js/main.js"
    std::string_view mediaType;
    std::string_view bytes;
};

// Every file of the page.
const std::vector<PageFile>& pageFiles();

}  // namespace kalmor::atelier
