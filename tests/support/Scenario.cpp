#include "tests/support/Scenario.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/Cp850.h"
#include "platform/KeyText.h"
#include "app/Menus.h"
#include "app/Program.h"

namespace kalmor::test {
namespace {

std::string extended(int scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

std::filesystem::path makeTemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kalmor-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    return pattern;
}

}  // namespace

std::vector<std::string> keyTexts(const std::string& token) {
    static const std::map<std::string, std::string> named = {
        {"Esc", "\x1b"},          {"Enter", "\r"},          {"Backspace", "\b"},     {"Tab", "\t"},
        {"Home", extended(71)},   {"Up", extended(72)},     {"PgUp", extended(73)},  {"Left", extended(75)},
        {"Right", extended(77)},  {"End", extended(79)},    {"Down", extended(80)},  {"PgDn", extended(81)},
        {"Ins", extended(82)},    {"Del", extended(83)},
    };
    if (const auto found = named.find(token); found != named.end()) return {found->second};
    if (token.size() >= 2 && token[0] == 'F' && token.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int number = std::stoi(token.substr(1));
        if (number >= 1 && number <= 10) return {extended(58 + number)};
        if (number == 11 || number == 12) return {extended(133 + number - 11)};
    }
    if (token == "Unknown") return {unknownKey()};
    // One character that code page 850 lacks ("€", "œ").
    if (token != "?" && cp850(token) == "?") return {characterOutsideCodePage()};
    // Ctrl with a letter or a sign ("Ctrl+C", "Ctrl+\\"): the control character.
    if (token.size() == 6 && token.starts_with("Ctrl+")) return {std::string(1, static_cast<char>(token[5] & 0x1F))};
    // Esc and the key right behind it, as the console gives Alt with a key.
    if (token.starts_with("Alt+") && cp850(token.substr(4)).size() == 1) return {escapeThen(cp850(token.substr(4))[0])};
    std::vector<std::string> keys;
    for (const char c : cp850(token)) keys.emplace_back(1, c);
    return keys;
}

Scenario::Scenario()
    : directory_(makeTemporaryDirectory()),
      files(directory_.string()),
      session(Platform{console, clock, files, printer, graphics}) {
    createStartupTables(session.design);
}

Scenario::~Scenario() {
    std::error_code ignored;
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(directory_, ignored);
}

Scenario& Scenario::keys(std::initializer_list<std::string> tokens) {
    for (const std::string& token : tokens)
        for (std::string& key : keyTexts(token)) console.queueKey(std::move(key));
    return *this;
}

Scenario& Scenario::expectToStopWaitingForKey() {
    stopExpected_ = true;
    return *this;
}

void Scenario::checkEnd(bool stopExpected, bool keysRanOut, CallSite where) const {
    if (keysRanOut && !stopExpected)
        ADD_FAILURE_AT(where.file, where.line)
            << "the keys ran out before the task ended, on this screen:\n" << dump();
    else if (!keysRanOut && stopExpected)
        ADD_FAILURE_AT(where.file, where.line)
            << "the task ended where the test expected it to wait for a key, on this screen:\n" << dump();
}

void Scenario::runProgram(CallSite where) {
    run(
        [](Session& s) {
            startProgram(s);
            kalmor::runProgram(s);
        },
        where);
}

void Scenario::runMenus(CallSite where) {
    run([](Session& s) { runMenuLoop(s); }, where);
}

std::string Scenario::row(int row) const { return utf8FromCp850(console.screen().rowText(row)); }

std::string Scenario::text(int row, int column, int length) const {
    return utf8FromCp850(console.screen().rowText(row).substr(column - 1, length));
}

void Scenario::writeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream out(directory_ / name, std::ios::binary);
    out << bytes;
}

std::string Scenario::readFile(const std::string& name) const {
    std::ifstream in(directory_ / name, std::ios::binary);
    if (!in) throw std::runtime_error("no file " + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kalmor::test
