// Writes the C++ source of code page 850's tables as glibc's iconv reads the
// code page: the Unicode character of each byte, and the byte of each
// character sorted by character. Run at build time, so that the program
// loads no conversion module to show its first screen.
// Usage: Cp850Table OUTPUT.cpp
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <utility>

namespace {

int fail(const char* what, int byte = -1) {
    if (byte < 0) std::fprintf(stderr, "Cp850Table: %s\n", what);
    else std::fprintf(stderr, "Cp850Table: %s (byte %d)\n", what, byte);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return fail("usage: Cp850Table OUTPUT.cpp");
    iconv_t cd = iconv_open("UTF-32LE", "CP850");
    if (cd == reinterpret_cast<iconv_t>(-1)) return fail("iconv has no CP850");
    std::array<char32_t, 256> characters{};
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        unsigned char out[8] = {};
        char* inPointer = &in;
        char* outPointer = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1, outLeft = sizeof out;
        if (iconv(cd, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1) || outLeft != 4)
            return fail("iconv converts no character", b);
        characters[b] = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
    }
    iconv_close(cd);

    std::array<std::pair<char32_t, int>, 256> bytes{};
    for (int b = 0; b < 256; ++b) bytes[b] = {characters[b], b};
    std::sort(bytes.begin(), bytes.end());
    if (std::adjacent_find(bytes.begin(), bytes.end(), [](const auto& a, const auto& b) { return a.first == b.first; }) !=
        bytes.end())
        return fail("two bytes show the same character");

    std::ofstream out(argv[1]);
    out << "// Written at build time by cmake/Cp850Table.cpp from glibc's iconv.\n"
           "#include \"platform/Cp850Table.h\"\n\nnamespace kalmor {\n\n"
           "const std::array<char32_t, 256> cp850Characters = {\n";
    for (int b = 0; b < 256; ++b) out << "    0x" << std::hex << static_cast<unsigned long>(characters[b]) << std::dec << ",\n";
    out << "};\n\nconst std::array<Cp850Byte, 256> cp850Bytes = {{\n";
    for (const auto& [character, byte] : bytes) out << "    {0x" << std::hex << static_cast<unsigned long>(character) << ", 0x" << byte << "},\n";
    out << "}};\n\n}  // namespace kalmor\n";
    out.close();
    return out ? 0 : fail("cannot write the table");
}
