#include "files/RodSheet.h"

#include "core/fileformats/RodSheetText.h"

namespace kalmor {

// The whole sheet goes to the printer in one piece, one print job.
void printRodSheet(Session& session) {
    checkSheetPrintable(session.design);
    session.platform.printer.print(rodSheetText(session.design));
}

}  // namespace kalmor
