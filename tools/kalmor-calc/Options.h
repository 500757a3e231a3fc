#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace kalmor::calc {

// A command line that cannot be understood (exit status 2).
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Command { taper, stress, plot, help, version };
enum class Units { mm, in, both };
enum class Format { text, csv, json };

struct Options {
    Command command = Command::help;
    std::string designPath;
    int step = 5;
    Units units = Units::both;
    Format format = Format::text;
    std::string profilePath;  // stress: the measured profile
    std::string writePath;    // stress: the design saved with its new curve
    std::string profilePng;   // plot
    std::string stressPng;    // plot
    int scale = 1;            // plot
};

Options parseOptions(const std::vector<std::string>& arguments);

extern const char* const usageText;

}  // namespace kalmor::calc
