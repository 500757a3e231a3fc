#pragma once
#include <exception>
#include <ostream>
#include <string>

#include "bench/BenchError.h"

namespace kalmor::calc {

// A command that went on past the files it could not use (summary): its
// output is whole and names each of them; it is printed, then the command
// ends with this message and exit status 3.
class SomeFilesFailed : public bench::BenchError {
public:
    explicit SomeFilesFailed(const std::string& message) : BenchError(bench::ExitStatus::fileError, message) {}
};

// The message of a failure on the error stream, in the program's words (a
// run-time error's message names the file as it was given, escaped:
// "Erreur BASIC n° : 53" then "Fichier non trouvé : ESSAI2.KLR"), and the
// exit status that goes with it: 1 a design the calculation refuses, 2 a bad
// command line, 3 a file that cannot be read or written (memory too).
int reportFailure(const std::exception_ptr& failure, std::ostream& err);

}  // namespace kalmor::calc
