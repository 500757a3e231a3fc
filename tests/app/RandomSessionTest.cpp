#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/Program.h"
#include "core/calc/GarrisonCurve.h"
#include "core/calc/TaperComputation.h"
#include "platform/Cp850.h"
#include "platform/RuntimeError.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Scenario.h"
#include "tests/support/TypicalRod.h"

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

// The seed of this run: always the same, so that every run (and CI) plays the
// same sessions; KALMOR_RANDOM_SEED plays others, or replays a failed run.
unsigned runSeed() {
    if (const char* given = std::getenv("KALMOR_RANDOM_SEED")) return static_cast<unsigned>(std::stoul(given));
    return 20;
}

// The taper calculation stops on a square root of a negative stress, which the
// error screen reports as 5: a true report when the design's own stress curve
// gives that stress again.
bool taperFailsOnANegativeStress(const RodDesign& design) {
    RodDesign copy = design;
    ProgressListener silent;
    try {
        computeTaper(copy, silent);
    } catch (const RuntimeError& error) {
        return error.code() == runtime_error_code::illegalFunctionCall;
    } catch (const std::exception&) {
    }
    return false;
}

// Error screens that only a mistake of the program can cause.
bool isProgramFault(int code, const RodDesign& design) {
    switch (code) {
    case runtime_error_code::illegalFunctionCall: return !taperFailsOnANegativeStress(design);
    case runtime_error_code::subscriptOutOfRange:
    case runtime_error_code::internalError: return true;
    default: return false;
    }
}

TEST(RandomSession, ErrorFiveIsAFaultUnlessTheDesignGivesANegativeStress) {
    RodDesign negative = typicalDesign(3);
    negative.stressCurve[0] = 100;
    negative.stressCurve[3] = -100;  // 100, 33, -33, -100
    EXPECT_FALSE(isProgramFault(runtime_error_code::illegalFunctionCall, negative));
    RodDesign consistent = typicalDesign(200);
    placeGarrisonCurve(consistent);
    EXPECT_TRUE(isProgramFault(runtime_error_code::illegalFunctionCall, consistent));
    EXPECT_TRUE(isProgramFault(runtime_error_code::illegalFunctionCall, RodDesign{}));
    EXPECT_TRUE(isProgramFault(runtime_error_code::subscriptOutOfRange, negative));
    EXPECT_FALSE(isProgramFault(runtime_error_code::fileNotFound, consistent));
}

TEST(RandomSession, CarelessKeysNeverCrashNorReachAFaultOfTheProgram) {
    const unsigned seed = runSeed();
    SCOPED_TRACE("replay with KALMOR_RANDOM_SEED=" + std::to_string(seed));
    for (unsigned session = 0; session < 8; ++session) {
        Scenario s;
        s.writeFile("ESSAI.KLR", fixture("ESSAI.KLR"));
        std::map<int, int> faults;
        std::string firstFault;
        s.console.onKeyRequest = [&](const CellScreen& screen) {
            const std::string label = utf8FromCp850(screen.rowText(11).substr(4, 30));
            if (label.rfind("Erreur BASIC n° :  ", 0) != 0) return;
            const int code = std::stoi(label.substr(std::string("Erreur BASIC n° :  ").size()));
            if (isProgramFault(code, s.session.design) && faults[code]++ == 0 && firstFault.empty())
                firstFault = s.dump();
        };
        std::mt19937 random(seed + session);
        std::uniform_int_distribution<std::size_t> pick(0, keyChoices.size() - 1);
        // Open the example design first, then anything.
        s.keys({"x", "x", "F4", "F1", "essai", "Enter", "x", "Esc"});
        for (int i = 0; i < 4000; ++i)
            for (const std::string& token : keyChoices[pick(random)]) s.keys({token});
        // Esc in the main menu ends the program: it is started again each time,
        // so the session ends where its keys run out.
        EXPECT_NO_THROW(s.expectToStopWaitingForKey().run([](Session& x) {
            for (;;) {
                startProgram(x);
                runProgram(x);
            }
        })) << "session " << session;
        EXPECT_TRUE(faults.empty()) << "session " << session << ": " << faults.begin()->first << "\n" << firstFault;
    }
}

}  // namespace
}  // namespace kalmor::test
