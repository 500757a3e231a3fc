#pragma once
#include <string_view>

namespace kalmor {

// The whole output of a command on standard output, written once it is known
// to be complete, so that a command that fails prints nothing. A write error
// or a file that takes less than all of it is a run-time error (61 disk full,
// 57 for a device's own error...) naming "sortie standard"; a regular file
// is then cut back to what it held before, never left with part of the
// output (a JSON document cut in the middle). A reader that
// goes away after taking part of it (head) ends it quietly: it has what it
// wanted; one gone before any byte was taken is an error as well (57).
// SIGPIPE must be ignored (installPendingFileCleanup does it).
void writeStandardOutput(std::string_view bytes);

// The name standard output goes by in messages.
inline constexpr const char* standardOutputName = "sortie standard";

}  // namespace kalmor
