#pragma once
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace kalmor::test {

// The bytes of a file of tests/fixtures.
inline std::string fixture(const std::string& name) {
    std::ifstream in(std::string(KALMOR_FIXTURES) + "/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("no fixture " + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kalmor::test
