#pragma once
#include <stdexcept>
#include <string>

namespace kalmor::atelier {

// A request the server refuses, with the HTTP status and the French message
// the page shows.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

namespace http_status {
inline constexpr int badRequest = 400;
inline constexpr int forbidden = 403;
inline constexpr int notFound = 404;
inline constexpr int conflict = 409;
inline constexpr int payloadTooLarge = 413;
inline constexpr int unsupportedMediaType = 415;
inline constexpr int unprocessable = 422;
inline constexpr int serverError = 500;
}  // namespace http_status

}  // namespace kalmor::atelier
