#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/real/DirectoryFileSystem.h"
#include "platform/test/TestConsole.h"
#include "platform/test/TestDevices.h"
#include "tests/support/CallSite.h"
#include "ui/Session.h"

namespace kalmor::test {

// A key of a script: "F1".."F12", "Esc", "Enter", "Backspace", "Tab", "Home",
// "End", "Up", "Down", "Left", "Right", "PgUp", "PgDn", "Ins", "Del", "Unknown"
// (a key the program does not know), "Ctrl+C" and the like, "Alt+a" (Esc and
// the key right behind it); any other text is typed one character at a time
// (UTF-8, converted to code page 850).
std::vector<std::string> keyTexts(const std::string& token);

// The whole test bench: console, clock, printer, graphics and a file system in
// a fresh temporary directory, with a session on them.
class Scenario {
public:
    Scenario();
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    // Queues keys (see keyTexts).
    Scenario& keys(std::initializer_list<std::string> tokens);

    // A run must end before its keys run out: a task that asks for a key after
    // the last one fails the test, with the screen in the message. A test that
    // means to stop there, at a menu or a screen waiting for a key, says so
    // first; the next run then fails if the task returns instead.
    Scenario& expectToStopWaitingForKey();

    // The runs below report a wrong end at the line of the test that ran them.
    // Runs the program from start-up (introduction included) until Esc ends it.
    void runProgram(CallSite where = CallSite::here());
    // Runs the menus on the design as it stands (no introduction), with the trap,
    // until Esc on the main menu ends them.
    void runMenus(CallSite where = CallSite::here());
    // Runs one function until it returns.
    template <class F>
    void run(F&& body, CallSite where = CallSite::here()) {
        const bool stopExpected = std::exchange(stopExpected_, false);
        try {
            body(session);
        } catch (const KeyScriptExhausted&) {
            checkEnd(stopExpected, true, where);
            return;
        }
        checkEnd(stopExpected, false, where);
    }

    // Row text (UTF-8, 80 columns) and a piece of it, columns counted from 1.
    std::string row(int row) const;
    std::string text(int row, int column, int length) const;
    bool reverseAt(int row, int column) const { return console.screen().at(row, column).reverse; }
    std::string dump() const { return console.dump(); }

    std::filesystem::path directory() const { return directory_; }
    // Writes or reads a file of the temporary directory, as bytes.
    void writeFile(const std::string& name, const std::string& bytes) const;
    std::string readFile(const std::string& name) const;

    TestConsole console;
    TestClock clock;
    TestPrinter printer;
    TestGraphics graphics;

private:
    void checkEnd(bool stopExpected, bool keysRanOut, CallSite where) const;

    std::filesystem::path directory_;
    bool stopExpected_ = false;

public:
    DirectoryFileSystem files;
    Session session;
};

}  // namespace kalmor::test
