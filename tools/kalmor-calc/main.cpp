// kalmor-calc: the calculations of KALMOR V without a screen.
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Version.h"
#include "platform/real/AddressSpace.h"
#include "platform/real/CommandLineFiles.h"
#include "platform/real/PendingFile.h"
#include "platform/real/StandardOutput.h"
#include "tools/kalmor-calc/CommandLine.h"
#include "tools/kalmor-calc/ErrorReport.h"
#include "tools/kalmor-calc/FerruleNotice.h"
#include "tools/kalmor-calc/MemoryNeeds.h"
#include "tools/kalmor-calc/Options.h"
#include "tools/kalmor-calc/OutputChecks.h"

namespace {

// The command's output, whole: what goes to standard output once the command
// has succeeded, its files written.
void runInto(std::ostream& out, const std::vector<std::string>& arguments) {
    using namespace kalmor;
    using namespace kalmor::calc;
    const Options options = parseOptions(arguments);
    if (options.help) {
        out << (options.subcommand ? subcommandHelp(*options.subcommand) : usageText());
        return;
    }
    if (options.version) {
        out << "kalmor-calc (KALMOR V) " << kalmor::kalmorVersion << "\n";
        return;
    }
    CommandLineFiles files(".");
    checkOutputs(options, files);
    checkMemoryFor(options);
    noteFerrulesAtTheTip(options, files, std::cerr);
    runCommand(options, files, out);
}

}  // namespace

int main(int argc, char** argv) {
    kalmor::installPendingFileCleanup();
    kalmor::shareOneHeap();
    kalmor::modestThreadStacks();
    std::ostringstream out;
    try {
        try {
            runInto(out, std::vector<std::string>(argv + 1, argv + argc));
        } catch (const kalmor::calc::SomeFilesFailed&) {
            kalmor::writeStandardOutput(out.view());
            throw;
        }
        kalmor::writeStandardOutput(out.view());
        return 0;
    } catch (...) {
        return kalmor::calc::reportFailure(std::current_exception(), std::cerr);
    }
}
