#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// An option of a subcommand: its name (and a short one), whether it takes a
// value and may be given more than once, and what it does to the options.
// `take` refuses a value it cannot use with a UsageError.
struct OptionSpec {
    const char* name;   // "--step"
    const char* alias;  // "-o", or nullptr
    bool takesValue;
    bool repeatable;
    void (*take)(Options& options, const std::string& value, const std::string& option);
};

// How many design files a subcommand takes.
enum class DesignCount { one, several, atLeastTwo };

// A subcommand of kalmor-calc, declared once: its name, its usage lines and
// description for --help, its options, the designs it takes, what it checks
// once the whole line is read, and what it runs.
struct Subcommand {
    const char* name;
    const char* synopsis;     // the usage lines after "kalmor-calc "
    const char* description;  // the lines of --help that say what it does
    std::vector<OptionSpec> options;
    DesignCount designs;
    void (*check)(const Options& options);  // nullptr when nothing more is to be checked
    void (*run)(const Options& options, FileSystem& files, std::ostream& out);
};

}  // namespace kalmor::calc
