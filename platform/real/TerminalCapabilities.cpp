#include "platform/real/TerminalCapabilities.h"

#include <curses.h>
#include <term.h>

namespace kalmor {
namespace {

std::string* target = nullptr;

int append(int character) {
    target->push_back(static_cast<char>(character));
    return character;
}

std::string padded(const char* sequence) {
    std::string out;
    if (sequence == nullptr || sequence == reinterpret_cast<const char*>(-1)) return out;
    target = &out;
    tputs(sequence, 1, append);
    target = nullptr;
    return out;
}

const char* capability(const char* name) { return tigetstr(const_cast<char*>(name)); }

}  // namespace

std::string capabilitySequence(const char* name) { return padded(capability(name)); }

std::string cursorAddress(int y, int x) {
    const char* cup = capability("cup");
    if (cup == nullptr || cup == reinterpret_cast<const char*>(-1)) return {};
    return padded(tiparm(cup, y, x));
}

}  // namespace kalmor
