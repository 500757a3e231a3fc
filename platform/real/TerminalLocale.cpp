#include "platform/real/TerminalLocale.h"

#include <langinfo.h>

#include <clocale>
#include <string>
#include <string_view>

namespace kalmor {
namespace {

constexpr std::string_view ascii = "ANSI_X3.4-1968";
constexpr const char* latin1 = "ISO-8859-1";

TerminalCharacterSet chosenSet = TerminalCharacterSet::utf8();

std::string environmentCodeset() {
    if (std::setlocale(LC_CTYPE, "") == nullptr) return {};
    return nl_langinfo(CODESET);
}

TerminalCharacters utf8Characters() {
    if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) return {};
    // No UTF-8 locale at all: ASCII in the C character type.
    std::setlocale(LC_CTYPE, "C");
    return {TerminalCharacterSet::eightBit(std::string(ascii)), true};
}

TerminalCharacters eightBitCharacters(const std::string& codeset) {
    const bool ownSet = !codeset.empty() && codeset != ascii && codeset != "UTF-8";
    std::setlocale(LC_CTYPE, "C");
    return {TerminalCharacterSet::eightBit(ownSet ? codeset : latin1), false};
}

TerminalCharacters choose(std::optional<bool> terminalShowsUtf8) {
    const std::string codeset = environmentCodeset();
    if (terminalShowsUtf8 == false) return eightBitCharacters(codeset);
    if (codeset == "UTF-8") return {};
    if (!terminalShowsUtf8 && !codeset.empty() && codeset != ascii) return eightBitCharacters(codeset);
    return utf8Characters();
}

}  // namespace

TerminalCharacters selectTerminalCharacters(std::optional<bool> terminalShowsUtf8) {
    TerminalCharacters characters = choose(terminalShowsUtf8);
    // Without a UTF-8 locale the screen is ASCII, but the terminal still shows UTF-8.
    chosenSet = characters.unicodeMissing ? TerminalCharacterSet::utf8() : characters.set;
    return characters;
}

std::string textForTerminal(std::string_view utf8Text) { return chosenSet.encode(utf8Text); }

}  // namespace kalmor
