#include "files/DesignRescue.h"

#include "core/fileformats/DesignFileFormat.h"
#include "platform/RuntimeError.h"

namespace kalmor {
namespace {

constexpr int lastRescueNumber = 999;

std::string rescueName(int number) { return "SECOURS" + (number == 0 ? "" : std::to_string(number)) + ".KLR"; }

}  // namespace

void noteDesignKept(Session& session) { session.keptDesignText = writeDesignText(session.design); }

bool designChangedSinceKept(const Session& session) {
    return session.keptDesignText && writeDesignText(session.design) != *session.keptDesignText;
}

std::string rescueDesign(Session& session) {
    if (!designChangedSinceKept(session)) return {};
    const std::string text = writeDesignText(session.design);
    for (int number = 0;; ++number) {
        const std::string name = rescueName(number);
        try {
            const auto writer = session.platform.files.createNew(name);
            writer->write(text);
            writer->commit();
            return name;
        } catch (const RuntimeError& error) {
            // Taken, even at the last moment: the next name.
            if (error.code() != runtime_error_code::fileAlreadyExists || number == lastRescueNumber) throw;
        }
    }
}

}  // namespace kalmor
