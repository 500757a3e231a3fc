#pragma once
#include <string>
#include <string_view>

namespace kalmor::atelier {

// Where the server is reached: the address it listens on and its port.
struct ServerPlace {
    std::string address;  // 127.0.0.1 unless --listen gave another
    int port;
};

// Whether a Host header names this server: 127.0.0.1:PORT, localhost:PORT or
// the address listened on with the port. Any other name is refused, so that a
// page of another site whose name was made to point here (DNS rebinding)
// cannot read the answers.
bool hostAllowed(std::string_view host, const ServerPlace& place);

// Whether the Origin header of a request that changes something is the
// server's own page: http:// followed by an allowed host. A request without
// Origin (not sent by a browser's page) is judged by its key alone.
bool originAllowed(std::string_view origin, const ServerPlace& place);

}  // namespace kalmor::atelier
