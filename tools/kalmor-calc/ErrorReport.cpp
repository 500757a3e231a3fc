#include "tools/kalmor-calc/ErrorReport.h"

#include <new>
#include <string>

#include "bench/BenchError.h"
#include "bench/FileReadError.h"
#include "core/errors/ErrorMessages.h"
#include "core/errors/ProgramError.h"
#include "platform/RuntimeError.h"
#include "tools/kalmor-calc/Options.h"
#include "output/ShownText.h"

namespace kalmor::calc {
namespace {

using bench::ExitStatus;

int statusOf(ExitStatus status) { return static_cast<int>(status); }

// The file errors, and memory, which a larger limit or a smaller file gives.
bool isFileError(int16_t code) {
    return (code >= 52 && code <= 76) || code == runtime_error_code::outOfMemory;
}

// The program's message, and after it the file it is about.
std::string naming(std::string message, const std::string& detail) {
    if (detail.empty()) return message;
    if (!message.empty() && message.back() == '.') message.pop_back();
    return message + " : " + output::withControlsEscaped(detail);
}

void writeRuntimeError(std::ostream& err, int16_t code, const std::string& detail) {
    err << "Erreur BASIC n° : " << code << "\n" << naming(runtimeErrorMessage(code), detail) << "\n";
}

}  // namespace

int reportFailure(const std::exception_ptr& failure, std::ostream& err) {
    try {
        std::rethrow_exception(failure);
    } catch (const UsageError& error) {
        err << "kalmor-calc : " << error.what() << " (kalmor-calc --help)\n";
        return statusOf(ExitStatus::usage);
    } catch (const bench::BenchError& error) {
        err << "kalmor-calc : " << error.what() << "\n";
        return statusOf(error.status());
    } catch (const ProgramError& error) {
        err << "Erreur PROGRAMME n° : " << error.code() << "\n" << naming(programErrorMessage(error.code()), error.detail())
            << "\n";
        return statusOf(ExitStatus::refused);
    } catch (const bench::FileReadError& error) {
        writeRuntimeError(err, error.code(), error.detail());
        return statusOf(ExitStatus::fileError);
    } catch (const RuntimeError& error) {
        writeRuntimeError(err, error.code(), error.detail());
        return statusOf(isFileError(error.code()) ? ExitStatus::fileError : ExitStatus::refused);
    } catch (const std::bad_alloc&) {
        writeRuntimeError(err, runtime_error_code::outOfMemory, "");
        return statusOf(ExitStatus::fileError);
    } catch (const std::exception& error) {
        err << "kalmor-calc : erreur inattendue : " << error.what() << "\n";
        return statusOf(ExitStatus::refused);
    } catch (...) {
        err << "kalmor-calc : erreur inattendue\n";
        return statusOf(ExitStatus::refused);
    }
}

}  // namespace kalmor::calc
