#pragma once
#include <string>

namespace kalmor {

// A file kept ready for the signal handlers: when a fault or a second request
// ends the program at once, what would be lost is still written. The handler
// writes the text to a temporary file, syncs it and links it to the first of
// the numbered names (stem, stem1, stem2 ... then the extension) that no file
// of the current directory has in any case; nothing is ever written over a
// file. Once the terminal is the shell's again, it prints the line saying where
// the text went, or the one saying it could not be written.
struct EmergencyFile {
    std::string text;
    std::string stem;       // "SECOURS"
    std::string extension;  // ".KLR"
    int lastNumber = 0;
    std::string savedBefore;  // the line printed: savedBefore, the name, savedAfter
    std::string savedAfter;
    std::string notSaved;  // the line printed when no name could be written
};

// Replaces the file kept ready, with the signals held back meanwhile.
void keepEmergencyFile(const EmergencyFile& file);
// Nothing is to be written any more.
void dropEmergencyFile();

// From a handler, async-signal-safe: writes the file kept ready, if any; then
// tellEmergencyFileNow, once the terminal is restored, prints what became of it.
void writeEmergencyFileNow();
void tellEmergencyFileNow();

}  // namespace kalmor
