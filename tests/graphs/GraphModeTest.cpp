#include <gtest/gtest.h>

#include "platform/RuntimeError.h"
#include "ui/GraphMode.h"
#include "core/calc/GarrisonCurve.h"
#include "tests/graphs/GraphTestSupport.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

TEST(GraphMode, GraphIsDrawnShownUntilAKeyAndTheTextModeComesBack) {
    Scenario s;
    bool drawnInGraphics = false;
    s.keys({"F5"}).run([&](Session& session) {
        showGraph(session, [&](GraphicsPage& page) {
            drawnInGraphics = s.graphics.inGraphics;
            page.line(0, 0, 10, 0);
        });
    });
    EXPECT_TRUE(drawnInGraphics);
    EXPECT_EQ(s.graphics.presented, 1);
    EXPECT_FALSE(s.graphics.inGraphics);
    EXPECT_EQ(s.console.keysLeft(), 0u);  // both characters of the F-key taken
    EXPECT_TRUE(s.graphics.page().bitmap.pixel(10, 0));
}

TEST(GraphMode, GraphWaitsForAKey) {
    Scenario s;
    s.expectToStopWaitingForKey().run([](Session& session) { showGraph(session, [](GraphicsPage&) {}); });
    EXPECT_EQ(s.graphics.presented, 1);  // shown, and still waiting for its key
}

TEST(GraphMode, FailureWhileDrawingGoesBackToTheTextMode) {
    Scenario s;
    EXPECT_THROW(showGraph(s.session, [](GraphicsPage&) { throw RuntimeError(runtime_error_code::overflow); }),
                 RuntimeError);
    EXPECT_EQ(s.graphics.entered, 1);
    EXPECT_FALSE(s.graphics.inGraphics);
}

TEST(GraphMode, FailureWhileAGraphIsShownIsReportedInTextMode) {
    Scenario s;
    s.session.design.rodLength = 240;
    placeGarrisonCurve(s.session.design);
    s.graphics.presentFailure = runtime_error_code::deviceFault;
    s.keys({"F2", "F3"}).expectToStopWaitingForKey().runMenus();
    // The run ends at the error screen's pause: the graphics mode was left before it.
    EXPECT_EQ(s.graphics.entered, 1);
    EXPECT_FALSE(s.graphics.inGraphics);
    EXPECT_EQ(s.text(11, 5, 21), "Erreur BASIC n° :  25") << s.dump();
    EXPECT_EQ(s.text(13, 5, 28), "Défaillance du périphérique.");
}

TEST(GraphMode, GuardLeftEarlyDoesNotLeaveTwice) {
    struct CountingGraphics : TestGraphics {
        void leave() override {
            ++left;
            TestGraphics::leave();
        }
        int left = 0;
    } graphics;
    {
        GraphicsModeGuard guard(graphics);
        EXPECT_TRUE(graphics.inGraphics);
        guard.leave();
    }
    EXPECT_EQ(graphics.left, 1);
    EXPECT_FALSE(graphics.inGraphics);
}

}  // namespace
}  // namespace kalmor::test
