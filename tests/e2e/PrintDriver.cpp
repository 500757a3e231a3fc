// Prints a file through the real printer, for the end-to-end tests of printing:
//   kalmor_print_driver FILE [TIMEOUT_MS]
// Prints "printed" or "error N" (the run-time error number) on standard output.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/RuntimeError.h"
#include "platform/real/CupsPrinter.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: kalmor_print_driver FILE [TIMEOUT_MS]\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto timeout = std::chrono::milliseconds(argc == 3 ? std::stoi(argv[2]) : 30000);
    try {
        kalmor::CupsPrinter(timeout).print(bytes);
        std::printf("printed\n");
    } catch (const kalmor::RuntimeError& error) {
        std::printf("error %d\n", error.code());
    }
    return 0;
}
