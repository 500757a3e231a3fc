#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/kalmor-calc/Options.h"
#include "tools/kalmor-calc/Subcommand.h"

namespace kalmor::calc {

// The subcommands, in the order of the usage text (CommandTable.cpp).
const std::vector<const Subcommand*>& subcommands();

// The command line read with the subcommand's own table: its options, once
// each unless repeatable, as "--option value" or "--option=value", its design
// files (after "--" every argument is one), then its own checks. What it
// cannot take is a UsageError of one line naming it.
Options parseOptions(const std::vector<std::string>& arguments);

// The usage of every subcommand; the usage and description of one.
std::string usageText();
std::string subcommandHelp(const Subcommand& subcommand);

// Runs the subcommand the options were read for on the given files.
void runCommand(const Options& options, FileSystem& files, std::ostream& out);

}  // namespace kalmor::calc
