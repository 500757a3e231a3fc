#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Printer.h"
#include "core/design/RodDesign.h"

namespace kalmor {

// The platform the program runs on: the real terminal, or the test bench.
struct Platform {
    Console& console;
    Clock& clock;
    FileSystem& files;
    Printer& printer;
    GraphicsScreen& graphics;
};

// Everything one run of the program holds: the platform, the design, and the
// few values that tasks keep from one run of theirs to the next.
struct Session {
    explicit Session(Platform p) : platform(p), console(p.console) {}

    Platform platform;
    Console& console;
    RodDesign design;

    float lastGuideWeight = 0;       // default weight of the guide series
    int16_t lastGuidePosition = 0;   // reused when a guide position is left empty
    int16_t lastStressPosition = 0;  // reused when a stress point position is left empty
    float lastProfileDiameter = 0;   // reused when a profile diameter is left empty
    std::string fileName;            // the design file name typed last
    // The design file text of the design as it was last opened or saved, or as
    // the menus first found it: a design that still gives this text has nothing
    // to lose. Nothing before the menus run.
    std::optional<std::string> keptDesignText;
};

}  // namespace kalmor
