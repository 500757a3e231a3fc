#pragma once
#include <string>
#include <string_view>

namespace kalmor::atelier {

// The key of one run of the server: 32 random bytes written in hexadecimal,
// given in the address printed at start and kept by the browser as a cookie.
class AccessKey {
public:
    // A new key from the system's random source.
    static AccessKey generate();
    explicit AccessKey(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    // Whether an offered key is this one, compared in constant time.
    bool matches(std::string_view offered) const;

private:
    std::string text_;
};

// The value of a cookie in a Cookie header; empty when it is not there.
std::string cookieValue(std::string_view cookieHeader, std::string_view name);

}  // namespace kalmor::atelier
