#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "tools/kalmor-calc/SheetFonts.h"

namespace kalmor::test {
namespace {

using calc::SheetFonts;
using report::ReportFormat;

std::atomic<bool> configurationRead{false};

// Fontconfig's reading as the thread sees it: slow enough that a font loaded
// without waiting for it would find it unread.
int readSlowly() {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    configurationRead = true;
    return 1;
}

// What the drawing was asked for, weight by weight: on which thread, whether
// the configuration had been read by then, in what format.
struct FontCall {
    std::thread::id thread;
    bool afterConfiguration;
    ReportFormat format;
};

class RecordingPictures : public calc::Pictures {
public:
    std::string graphPng(const Bitmap&, int) override { return {}; }
    std::string benchSheet(const std::vector<bench::NamedRod>&, const std::vector<StaticTest>&, ReportFormat,
                           report::Paper, bench::Units) override {
        return {};
    }
    void prepareBenchSheet(ReportFormat) override { ADD_FAILURE() << "both fonts asked of one thread"; }
    void prepareBenchSheetFont(ReportFormat format, bool bold) override {
        {
            const std::lock_guard lock(mutex);
            (bold ? boldCall : regularCall) = FontCall{std::this_thread::get_id(), configurationRead, format};
        }
        if (bold ? boldFails : regularFails) throw std::runtime_error(bold ? "bold" : "regular");
    }
    std::string deflectionPage(const bench::DeflectionReport&, ReportFormat, bench::Units, int) override { return {}; }

    std::mutex mutex;
    std::optional<FontCall> regularCall, boldCall;
    bool regularFails = false, boldFails = false;
};

class SheetFontsTest : public ::testing::Test {
protected:
    void SetUp() override { configurationRead = false; }
};

TEST_F(SheetFontsTest, TheRegularFontLoadsHereAndTheBoldOnTheThreadOnceTheConfigurationIsRead) {
    RecordingPictures drawing;
    SheetFonts fonts(readSlowly);
    fonts.prepare(drawing, ReportFormat::svg);

    ASSERT_TRUE(drawing.regularCall && drawing.boldCall);
    EXPECT_EQ(drawing.regularCall->thread, std::this_thread::get_id());
    EXPECT_NE(drawing.boldCall->thread, std::this_thread::get_id());
    EXPECT_TRUE(drawing.regularCall->afterConfiguration);
    EXPECT_TRUE(drawing.boldCall->afterConfiguration);
    EXPECT_EQ(drawing.regularCall->format, ReportFormat::svg);
    EXPECT_EQ(drawing.boldCall->format, ReportFormat::svg);
}

TEST_F(SheetFontsTest, BothWeightsAreTriedAndTheRegularFontsFailureIsThrownFirst) {
    struct Case {
        bool regularFails, boldFails;
        const char* thrown;
    };
    for (const Case& c : {Case{true, false, "regular"}, Case{false, true, "bold"}, Case{true, true, "regular"}}) {
        SCOPED_TRACE(c.thrown);
        configurationRead = false;
        RecordingPictures drawing;
        drawing.regularFails = c.regularFails;
        drawing.boldFails = c.boldFails;
        SheetFonts fonts(readSlowly);
        try {
            fonts.prepare(drawing, ReportFormat::pdf);
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), c.thrown);
        }
        EXPECT_TRUE(drawing.regularCall && drawing.boldCall);
    }
}

// As when the design files are refused before the drawing is loaded: the
// object's end waits for the thread, which stops instead of waiting forever.
TEST_F(SheetFontsTest, NeverGivenTheDrawingTheThreadEndsWithTheObject) {
    { SheetFonts fonts(readSlowly); }
    EXPECT_TRUE(configurationRead);
}

}  // namespace
}  // namespace kalmor::test
