#include "atelier/RequestOrigin.h"

namespace kalmor::atelier {

bool hostAllowed(std::string_view host, const ServerPlace& place) {
    const std::string port = ":" + std::to_string(place.port);
    // An IPv6 address is written between brackets in a Host header.
    const std::string listened =
        place.address.find(':') == std::string::npos ? place.address : "[" + place.address + "]";
    for (const std::string& name : {std::string("127.0.0.1"), std::string("localhost"), listened})
        if (host == name + port) return true;
    return false;
}

bool originAllowed(std::string_view origin, const ServerPlace& place) {
    if (origin.empty()) return true;
    constexpr std::string_view scheme = "http://";
    return origin.starts_with(scheme) && hostAllowed(origin.substr(scheme.size()), place);
}

}  // namespace kalmor::atelier
