#pragma once
#include <memory>
#include <string>

#include "atelier/AccessKey.h"
#include "atelier/RequestOrigin.h"

namespace kalmor::atelier {

// The live designer's web server over one folder of designs: the page, built
// into the program, and the JSON API (docs/kalmor-atelier.1). Every request
// needs this run's key and a Host that names the server; a request that
// changes something needs the page's own Origin and a JSON body of at most
// 64 KiB. Every answer forbids other sources, sniffing and framing.
class Server {
public:
    Server(const std::string& directory, AccessKey key);
    ~Server();

    // Binds to the address and port (0: a free one); false when it cannot.
    bool bind(const std::string& address, int port);
    int port() const;
    // Serves until stop() is called from another thread, which returns once
    // serving has ended; run() must have been or be called.
    void run();
    void stop();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The largest request body taken.
inline constexpr std::size_t largestBody = 64 * 1024;

}  // namespace kalmor::atelier
