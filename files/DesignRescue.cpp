#include "files/DesignRescue.h"

#include "core/fileformats/DesignFileFormat.h"
#include "platform/RuntimeError.h"

namespace kalmor {
namespace {

std::string rescueName(int number) {
    return rescueStem + (number == 0 ? std::string() : std::to_string(number)) + rescueExtension;
}

}  // namespace

void noteDesignKept(Session& session) { session.keptDesignText = writeDesignText(session.design); }

bool designChangedSinceKept(const Session& session) { return designToRescue(session).has_value(); }

std::optional<std::string> designToRescue(const Session& session) {
    if (!session.keptDesignText) return std::nullopt;
    std::string text = writeDesignText(session.design);
    if (text == *session.keptDesignText) return std::nullopt;
    return text;
}

std::string rescueDesign(Session& session) {
    const std::optional<std::string> text = designToRescue(session);
    if (!text) return {};
    for (int number = 0;; ++number) {
        const std::string name = rescueName(number);
        try {
            const auto writer = session.platform.files.createNew(name);
            writer->write(*text);
            writer->commit();
            return name;
        } catch (const RuntimeError& error) {
            // Taken, even at the last moment: the next name.
            if (error.code() != runtime_error_code::fileAlreadyExists || number == lastRescueNumber) throw;
        }
    }
}

}  // namespace kalmor
