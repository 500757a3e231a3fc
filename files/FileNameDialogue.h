#pragma once
#include <string>
#include <string_view>

#include "ui/Session.h"

namespace kalmor {

// The name as typed, with "." and the extension appended unless its last three
// characters are exactly the extension (compared as typed: ESSAI.KLR becomes
// ESSAI.KLR.klr, essaiklr stays as it is).
std::string withExtension(const std::string& name, std::string_view extension);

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
