// The tests' pictures: drawn by the report library linked in.
#include "tools/kalmor-calc/DrawnPictures.h"

namespace kalmor::calc {

Pictures& pictures() {
    static DrawnPictures drawn;
    return drawn;
}

}  // namespace kalmor::calc
