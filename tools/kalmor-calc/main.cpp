// kalmor-calc: the calculations of KALMOR V without a screen.
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/real/DirectoryFileSystem.h"
#include "platform/RuntimeError.h"
#include "core/Version.h"
#include "core/errors/ErrorMessages.h"
#include "core/errors/ProgramError.h"
#include "tools/kalmor-calc/CalculationRefused.h"
#include "tools/kalmor-calc/Commands.h"
#include "tools/kalmor-calc/FileReadError.h"
#include "tools/kalmor-calc/Options.h"

namespace {

constexpr int done = 0;
constexpr int designRefused = 1;
constexpr int usageError = 2;
constexpr int fileError = 3;

bool isFileError(int16_t code) { return code >= 52 && code <= 76; }

}  // namespace

int main(int argc, char** argv) {
    using namespace kalmor;
    using namespace kalmor::calc;
    std::ios::sync_with_stdio(false);  // the output of many designs goes through the stream's own buffer
    try {
        const Options options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.command == Command::help) {
            std::cout << usageText;
            return done;
        }
        if (options.command == Command::version) {
            std::cout << "kalmor-calc (KALMOR V) " << kalmor::kalmorVersion << "\n";
            return done;
        }
        DirectoryFileSystem files(".");
        runCommand(options, files, std::cout);
        return done;
    } catch (const UsageError& error) {
        std::cerr << "kalmor-calc : " << error.what() << "\n\n" << usageText;
        return usageError;
    } catch (const ProgramError& error) {
        std::cerr << "Erreur PROGRAMME n° : " << error.code() << "\n" << programErrorMessage(error.code()) << "\n";
        return designRefused;
    } catch (const FileReadError& error) {
        std::cerr << "Erreur BASIC n° : " << error.code() << "\n" << runtimeErrorMessage(error.code()) << "\n";
        return fileError;
    } catch (const RuntimeError& error) {
        std::cerr << "Erreur BASIC n° : " << error.code() << "\n" << runtimeErrorMessage(error.code()) << "\n";
        return isFileError(error.code()) ? fileError : designRefused;
    } catch (const CalculationRefused& error) {
        std::cerr << "kalmor-calc : " << error.what() << "\n";
        return designRefused;
    } catch (const std::invalid_argument& error) {
        std::cerr << "kalmor-calc : " << error.what() << "\n";
        return fileError;
    } catch (const std::runtime_error& error) {
        std::cerr << "kalmor-calc : " << error.what() << "\n";
        return fileError;
    }
}
