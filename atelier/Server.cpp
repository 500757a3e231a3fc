#include "atelier/Server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "atelier/ApiRoutes.h"
#include "atelier/DesignFolder.h"
#include "atelier/Refusal.h"
#include "atelier/WebPage.h"

namespace kalmor::atelier {
namespace {

// Nothing but the server's own files, no inline script or style, no framing.
const char* const contentSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' blob:; connect-src 'self'; "
    "base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

const char* const refusedWithoutKey =
    "Accès refusé : ouvrez l'adresse que kalmor-atelier a affichée à son démarrage, avec sa clé (?cle=...).\n";

void refuse(httplib::Response& res, int status, const std::string& message) {
    res.status = status;
    res.set_content(message + "\n", "text/plain; charset=utf-8");
}

// The cookie of this port's key: two servers on two ports keep theirs apart.
std::string cookieName(int port) { return "kalmor_cle_" + std::to_string(port); }

}  // namespace

struct Server::Parts {
    DesignFolder folder;
    AccessKey key;
    ServerPlace place{"127.0.0.1", 0};
    httplib::Server http;
    std::atomic<bool> ended = false;

    Parts(const std::string& directory, AccessKey accessKey) : folder(directory), key(std::move(accessKey)) {}

    bool keyOffered(const httplib::Request& req) const {
        return key.matches(cookieValue(req.get_header_value("Cookie"), cookieName(place.port)));
    }

    // Host, key and Origin, before anything is read or done.
    httplib::Server::HandlerResponse guard(const httplib::Request& req, httplib::Response& res) {
        using Handled = httplib::Server::HandlerResponse;
        if (!hostAllowed(req.get_header_value("Host"), place)) {
            refuse(res, http_status::forbidden, "Accès refusé : cette adresse n'est pas celle de kalmor-atelier.");
            return Handled::Handled;
        }
        if (req.method == "GET" && req.path == "/" && req.has_param("cle")) {
            if (!key.matches(req.get_param_value("cle"))) {
                refuse(res, http_status::forbidden, "Accès refusé : cette clé n'est pas celle de ce démarrage.");
                return Handled::Handled;
            }
            // The key goes into a cookie and out of the address bar.
            res.set_header("Set-Cookie", cookieName(place.port) + "=" + key.text() +
                                             "; Path=/; HttpOnly; SameSite=Strict");
            res.set_redirect("/", 303);
            return Handled::Handled;
        }
        if (!keyOffered(req)) {
            refuse(res, http_status::forbidden, refusedWithoutKey);
            return Handled::Handled;
        }
        if (req.method != "GET" && req.method != "HEAD") {
            if (!originAllowed(req.get_header_value("Origin"), place)) {
                refuse(res, http_status::forbidden, "Accès refusé : la demande vient d'une autre page.");
                return Handled::Handled;
            }
            if (!req.get_header_value("Content-Type").starts_with("application/json")) {
                refuse(res, http_status::unsupportedMediaType, "Les demandes qui changent quelque chose sont en JSON.");
                return Handled::Handled;
            }
        }
        return Handled::Unhandled;
    }

    void servePage() {
        for (const PageFile& file : pageFiles()) {
            const std::string path = file.path == "/index.html" ? "/" : std::string(file.path);
            http.Get(path, [&file](const httplib::Request&, httplib::Response& res) {
                res.set_content(std::string(file.bytes), std::string(file.mediaType));
            });
        }
    }
};

Server::Server(const std::string& directory, AccessKey key)
    : parts_(std::make_unique<Parts>(directory, std::move(key))) {
    httplib::Server& http = parts_->http;
    // Never two servers on one port: the address may be taken again after a
    // stop (SO_REUSEADDR), but not shared with a running one (no SO_REUSEPORT).
    http.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http.set_payload_max_length(largestBody);
    http.set_default_headers({
        {"Content-Security-Policy", contentSecurityPolicy},
        {"X-Content-Type-Options", "nosniff"},
        {"X-Frame-Options", "DENY"},
        {"Referrer-Policy", "no-referrer"},
        {"Cross-Origin-Resource-Policy", "same-origin"},
        {"Cache-Control", "no-store"},
    });
    http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        return parts_->guard(req, res);
    });
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        if (res.status == http_status::payloadTooLarge)
            refuse(res, res.status, "Demande trop grande (64 Kio au plus).");
        else if (res.status == http_status::notFound)
            refuse(res, res.status, "Rien à cette adresse.");
        else
            refuse(res, res.status, "Demande refusée.");
    });
    parts_->servePage();
    addApiRoutes(http, parts_->folder);
}

Server::~Server() = default;

bool Server::bind(const std::string& address, int port) {
    parts_->place.address = address;
    if (port == 0) {
        const int bound = parts_->http.bind_to_any_port(address);
        if (bound <= 0) return false;
        parts_->place.port = bound;
        return true;
    }
    if (!parts_->http.bind_to_port(address, port)) return false;
    parts_->place.port = port;
    return true;
}

int Server::port() const { return parts_->place.port; }

void Server::run() {
    parts_->http.listen_after_bind();
    parts_->ended = true;
}

void Server::stop() {
    // The library ignores a stop that comes before it serves: it is asked
    // again until serving has ended.
    while (!parts_->ended) {
        parts_->http.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace kalmor::atelier
