#pragma once
#include "platform/RuntimeError.h"

namespace kalmor::bench {

// The run-time error of reading a file named on the command line, as a design
// or a profile, whatever the cause (missing, not a regular file, too large,
// truncated, a malformed item): exit status 3.
class FileReadError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

}  // namespace kalmor::bench
