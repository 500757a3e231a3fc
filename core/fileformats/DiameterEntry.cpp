#include "core/fileformats/DiameterEntry.h"

#include "core/numbers/Formats.h"

namespace kalmor {

std::string diameterEntry(const RodDesign& design, int position) {
    const long double diameterCm = design.taperProfile[position];
    return formatPicture("###", position) + "     " + formatPicture("##.##", diameterCm * 10) + "     " +
           formatPicture("##.##", diameterCm * 5);
}

}  // namespace kalmor
