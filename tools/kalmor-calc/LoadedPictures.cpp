// kalmor-calc's pictures: those of the pictures module, loaded at the first
// picture asked for; a picture asked for without the module is a bench error
// (exit status 1).
#include "tools/kalmor-calc/Pictures.h"

#include <optional>
#include <system_error>

#include "bench/BenchError.h"
#include "platform/real/AddressSpace.h"
#include "platform/real/LoadedPart.h"
#include "tools/kalmor-calc/PicturesModule.h"
#include "tools/kalmor-calc/SheetFontConfiguration.h"
#include "tools/kalmor-calc/SheetFonts.h"

namespace kalmor::calc {
namespace {

class LoadedPictures : public Pictures {
public:
    std::string graphPng(const Bitmap& bitmap, int scale) override { return drawn().graphPng(bitmap, scale); }
    std::string benchSheet(const std::vector<bench::NamedRod>& rods, const std::vector<StaticTest>& tests,
                           report::ReportFormat format, report::Paper paper, bench::Units units) override {
        return drawn().benchSheet(rods, tests, format, paper, units);
    }
    // Fontconfig's configuration is set up on a thread of its own while the
    // rest of the drawing loads, and before pango asks for it (pango would
    // read the system's again if asked while it is being set up); that thread
    // then loads the bold font, on a heap of its own.
    void beginBenchSheet() override {
        const std::optional<FontconfigCalls> fontconfig = fontconfigToSetUp();
        if (!fontconfig) return;
        shareTwoHeaps();
        try {
            sheetFonts_.emplace([calls = *fontconfig] { configureSheetFonts(calls); });
        } catch (const std::system_error&) {
            // No thread to spare: the same configuration, made here.
            configureSheetFonts(*fontconfig);
        }
    }
    void prepareBenchSheet(report::ReportFormat format) override {
        Pictures& drawing = drawn();
        if (sheetFonts_) {
            sheetFonts_->prepare(drawing, format);
        } else {
            drawing.prepareBenchSheet(format);
        }
    }
    void prepareBenchSheetFont(report::ReportFormat format, bool bold) override {
        drawn().prepareBenchSheetFont(format, bold);
    }
    std::string deflectionPage(const bench::DeflectionReport& deflection, report::ReportFormat format,
                               bench::Units units, int scale) override {
        configureFonts();
        return drawn().deflectionPage(deflection, format, units, scale);
    }

private:
    // Fontconfig's calls, the first time only: its configuration is set up once.
    std::optional<FontconfigCalls> fontconfigToSetUp() {
        if (fontsConfigured_) return std::nullopt;
        fontsConfigured_ = true;
        return systemFontconfig();
    }
    // The fonts of a page drawn without a bench sheet begun: the same
    // configuration, set up here.
    void configureFonts() {
        if (const std::optional<FontconfigCalls> fontconfig = fontconfigToSetUp()) configureSheetFonts(*fontconfig);
    }
    Pictures& drawn() {
        if (drawn_ == nullptr) {
            std::string failure;
            const auto entry = reinterpret_cast<PicturesModuleEntry>(
                partSymbol(picturesModuleFile, picturesModuleEntry, failure));
            if (entry == nullptr)
                throw bench::BenchError(bench::ExitStatus::refused, "les images ne peuvent pas être dessinées : " + failure);
            drawn_ = entry();
        }
        return *drawn_;
    }
    Pictures* drawn_ = nullptr;
    bool fontsConfigured_ = false;
    std::optional<SheetFonts> sheetFonts_;
};

}  // namespace

Pictures& pictures() {
    static LoadedPictures loaded;
    return loaded;
}

}  // namespace kalmor::calc
