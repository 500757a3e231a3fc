#pragma once
#include <string>
#include <vector>

namespace kalmor::atelier {

inline constexpr int defaultPort = 8640;

// What the command line asks.
struct Options {
    std::string directory = ".";
    std::string address = "127.0.0.1";
    int port = defaultPort;
    bool openBrowser = false;
    bool help = false;
    bool version = false;
};

// The options of kalmor-atelier [DIR] [--port N] [--listen ADDRESS] [--open];
// std::invalid_argument with a French message for anything else.
Options parseOptions(const std::vector<std::string>& arguments);

extern const char* const usageText;

}  // namespace kalmor::atelier
