// The test bench's rule for the end of a scripted run: a task whose keys run
// out fails its test, unless the test said it expects to stop there.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "ui/Frame.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

void twoWaits(Session& session) {
    waitForKey(session);
    waitForKey(session);
}

TEST(ScenarioEnd, KeysRunningOutBeforeTheTaskEndsFailTheTest) {
    Scenario s;
    s.keys({"x"});
    EXPECT_NONFATAL_FAILURE(s.run(twoWaits), "the keys ran out before the task ended");
}

TEST(ScenarioEnd, AStopTheTestExpectsPasses) {
    Scenario s;
    s.keys({"x"}).expectToStopWaitingForKey().run(twoWaits);
    EXPECT_EQ(s.text(25, 18, 39), " APPUYER SUR UNE TOUCHE POUR CONTINUER ");
}

TEST(ScenarioEnd, ATaskThatEndsWhereAStopWasExpectedFailsTheTest) {
    Scenario s;
    s.keys({"x", "y"}).expectToStopWaitingForKey();
    EXPECT_NONFATAL_FAILURE(s.run(twoWaits), "the task ended where the test expected it to wait for a key");
}

TEST(ScenarioEnd, AnExpectedStopHoldsForTheNextRunOnly) {
    Scenario s;
    s.keys({"x"}).expectToStopWaitingForKey().run(twoWaits);
    EXPECT_NONFATAL_FAILURE(s.run(twoWaits), "the keys ran out before the task ended");
}

TEST(ScenarioEnd, TheMenusEndWithEscOnTheMainMenu) {
    Scenario s;
    s.keys({"F2", "Esc", "Esc"}).runMenus();
    EXPECT_EQ(s.console.keysLeft(), 0u);
    EXPECT_NONFATAL_FAILURE(s.keys({"F2", "Esc"}).runMenus(), "the keys ran out before the task ended");
}

}  // namespace
}  // namespace kalmor::test
