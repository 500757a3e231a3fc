#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/Cp850.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

// Long sessions of keys drawn at random, a rod maker at his most careless:
// menus, answers of every kind, wrong numbers, huge numbers, commas, file
// names. Whatever happens, the program must stay in its own hands: no crash,
// and no error screen for a fault of the program itself (a cursor off the
// screen, a table index out of range, an internal error).
const std::vector<std::vector<std::string>> keyChoices = {
    {"F1"}, {"F2"}, {"F3"}, {"F4"}, {"F5"}, {"F6"}, {"Esc"}, {"Enter"}, {"Enter"}, {"Enter"}, {"Enter"},
    {"Backspace"}, {"Up"}, {"PgDn"}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"0"},
    {"200", "Enter"}, {"240", "Enter"}, {"5", "Enter"}, {"14", "Enter"}, {"-3", "Enter"}, {"99999", "Enter"},
    {"1e30", "Enter"}, {"2.5", "Enter"}, {"0", "Enter"}, {"000", "Enter"}, {"1,6", "Enter"}, {"CALCUL", "Enter"},
    {"maxi", "Enter"}, {"n", "Enter"}, {"O", "Enter"}, {"essai", "Enter"}, {"*", "Enter"}, {"rapport", "Enter"},
    {"\"x", "Enter"}, {"800", "Enter"}, {"0.8", "Enter"}, {"12", "Enter"}, {"abc", "Enter"},
    {"é", "Enter"}, {std::string(100, 'w'), "Enter"},
};

// The faults that only a mistake of the program can cause.
bool isProgramFault(int code) { return code == 5 || code == 9 || code == 51; }

TEST(RandomSession, CarelessKeysNeverCrashNorReachAFaultOfTheProgram) {
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        Scenario s;
        std::ifstream in(std::string(KALMOR_FIXTURES) + "/ESSAI.KLR", std::ios::binary);
        s.writeFile("ESSAI.KLR", std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        std::map<int, int> faults;
        std::string firstFault;
        s.console.onKeyRequest = [&](const CellScreen& screen) {
            const std::string label = utf8FromCp850(screen.rowText(11).substr(4, 30));
            if (label.rfind("Erreur BASIC n° :  ", 0) != 0) return;
            const int code = std::stoi(label.substr(std::string("Erreur BASIC n° :  ").size()));
            if (isProgramFault(code) && faults[code]++ == 0 && firstFault.empty()) firstFault = s.dump();
        };
        std::mt19937 random(seed);
        std::uniform_int_distribution<std::size_t> pick(0, keyChoices.size() - 1);
        // Open the example design first, then anything.
        s.keys({"x", "x", "F4", "F1", "essai", "Enter", "x", "Esc"});
        for (int i = 0; i < 4000; ++i)
            for (const std::string& token : keyChoices[pick(random)]) s.keys({token});
        // Esc in the main menu ends the program: it is started again until the keys run out.
        while (s.console.keysLeft() > 0) ASSERT_NO_THROW(s.runProgram()) << "seed " << seed;
        EXPECT_TRUE(faults.empty()) << "seed " << seed << ": " << faults.begin()->first << "\n" << firstFault;
    }
}

}  // namespace
}  // namespace kalmor::test
