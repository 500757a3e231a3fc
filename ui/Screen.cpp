#include "ui/Screen.h"

#include <string>

#include "platform/RuntimeError.h"

namespace kalmor {

void writeBlanks(Console& console, int count, bool lineEnd) {
    if (count < 0) throw RuntimeError(runtime_error_code::illegalFunctionCall, "negative blank count");
    console.write(std::string(static_cast<std::size_t>(count), ' '), lineEnd);
}

}  // namespace kalmor
