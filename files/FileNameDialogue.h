#pragma once
#include <string>
#include <string_view>

#include "core/fileformats/FileNames.h"
#include "ui/Session.h"

namespace kalmor {

// What a listing that finds no file does: end the task on the error screen, or
// be reported there and let the dialogue go on (the two save tasks).
enum class WhenNoFileListed { endTask, reportAndGoOn };

// The file name dialogue: clears the screen, lists the files "*.<extension>"
// from the top, writes two empty lines and reads the name after the prompt
// (UTF-8). Empty when the answer is empty; otherwise the name with the
// extension rule applied.
std::string askFileName(Session& session, std::string_view extension, std::string_view prompt,
                        WhenNoFileListed whenNoFile);

// Lists "*.<extension>" from the cursor (run-time error 53 when none).
void listFiles(Session& session, std::string_view extension, WhenNoFileListed whenNoFile);

}  // namespace kalmor
