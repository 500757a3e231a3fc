#pragma once
#include <string>
#include <string_view>

namespace kalmor {

// What the terminal's bytes hold after the primary device attributes query
// (ESC [ c): its answer ESC [ ? a ; b ; ... c, and whatever else came in
// (keys typed meanwhile), kept in order.
struct DeviceAttributesReply {
    bool complete = false;  // the whole answer has arrived
    bool sixel = false;     // attribute 4 is in the list
    std::string otherBytes;
};

DeviceAttributesReply scanDeviceAttributes(std::string_view bytes);

}  // namespace kalmor
