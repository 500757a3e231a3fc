// kalmor-calc: the calculations of KALMOR V without a screen.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "bench/BenchError.h"
#include "bench/FileReadError.h"
#include "core/Version.h"
#include "core/errors/ErrorMessages.h"
#include "core/errors/ProgramError.h"
#include "platform/RuntimeError.h"
#include "platform/real/DirectoryFileSystem.h"
#include "tools/kalmor-calc/CommandLine.h"
#include "tools/kalmor-calc/Options.h"

namespace {

using kalmor::bench::ExitStatus;

int exitWith(ExitStatus status) { return static_cast<int>(status); }

bool isFileError(int16_t code) { return code >= 52 && code <= 76; }

}  // namespace

int main(int argc, char** argv) {
    using namespace kalmor;
    using namespace kalmor::calc;
    std::ios::sync_with_stdio(false);  // the output of many designs goes through the stream's own buffer
    try {
        const Options options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << (options.subcommand ? subcommandHelp(*options.subcommand) : usageText());
            return exitWith(ExitStatus::done);
        }
        if (options.version) {
            std::cout << "kalmor-calc (KALMOR V) " << kalmor::kalmorVersion << "\n";
            return exitWith(ExitStatus::done);
        }
        DirectoryFileSystem files(".");
        runCommand(options, files, std::cout);
        return exitWith(ExitStatus::done);
    } catch (const UsageError& error) {
        std::cerr << "kalmor-calc : " << error.what() << " (kalmor-calc --help)\n";
        return exitWith(ExitStatus::usage);
    } catch (const bench::BenchError& error) {
        std::cerr << "kalmor-calc : " << error.what() << "\n";
        return exitWith(error.status());
    } catch (const ProgramError& error) {
        std::cerr << "Erreur PROGRAMME n° : " << error.code() << "\n" << programErrorMessage(error.code()) << "\n";
        return exitWith(ExitStatus::refused);
    } catch (const bench::FileReadError& error) {
        std::cerr << "Erreur BASIC n° : " << error.code() << "\n" << runtimeErrorMessage(error.code()) << "\n";
        return exitWith(ExitStatus::fileError);
    } catch (const RuntimeError& error) {
        std::cerr << "Erreur BASIC n° : " << error.code() << "\n" << runtimeErrorMessage(error.code()) << "\n";
        return exitWith(isFileError(error.code()) ? ExitStatus::fileError : ExitStatus::refused);
    } catch (const std::exception& error) {
        std::cerr << "kalmor-calc : erreur inattendue : " << error.what() << "\n";
        return exitWith(ExitStatus::refused);
    } catch (...) {
        std::cerr << "kalmor-calc : erreur inattendue\n";
        return exitWith(ExitStatus::refused);
    }
}
