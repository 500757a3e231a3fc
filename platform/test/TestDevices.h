#pragma once
#include <cstdint>
#include <string>

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Printer.h"
#include "platform/RuntimeError.h"

namespace kalmor {

// A clock that moves only when told to.
class TestClock : public Clock {
public:
    double secondsSinceMidnight() override { return seconds; }
    double seconds = 36000.0;
};

// Keeps every byte printed; fails with a chosen run-time error when told to.
class TestPrinter : public Printer {
public:
    void print(const std::string& bytes) override {
        if (failure != 0) throw RuntimeError(failure);
        printed += bytes;
    }
    std::string printed;
    int16_t failure = 0;
};

// The graphics mode of the test bench: the page is kept for the tests to read;
// showing it fails with a chosen run-time error when told to.
class TestGraphics : public GraphicsScreen {
public:
    void enter() override {
        page_.clear();
        inGraphics = true;
        ++entered;
    }
    GraphicsPage& page() override { return page_; }
    void present() override {
        if (presentFailure != 0) throw RuntimeError(presentFailure);
        ++presented;
    }
    void leave() override { inGraphics = false; }

    bool inGraphics = false;
    int entered = 0;
    int presented = 0;
    int16_t presentFailure = 0;

private:
    GraphicsPage page_;
};

}  // namespace kalmor
