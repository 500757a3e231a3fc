#pragma once
#include <string>

namespace kalmor {

// A line printer of 80 columns taking code page 850 text, CR LF line ends,
// ESC and form feed. Failures are run-time errors 68, 25, 24 or 27.
class Printer {
public:
    virtual ~Printer() = default;
    virtual void print(const std::string& bytes) = 0;
};

}  // namespace kalmor
