// kalmor-calc's pictures: those of the pictures module, loaded at the first
// picture asked for; a picture asked for without the module is a bench error
// (exit status 1).
#include "tools/kalmor-calc/Pictures.h"

#include "bench/BenchError.h"
#include "platform/real/LoadedPart.h"
#include "tools/kalmor-calc/PicturesModule.h"

namespace kalmor::calc {
namespace {

class LoadedPictures : public Pictures {
public:
    std::string graphPng(const Bitmap& bitmap, int scale) override { return drawn().graphPng(bitmap, scale); }
    std::string benchSheet(const std::vector<bench::NamedRod>& rods, const std::vector<StaticTest>& tests,
                           report::ReportFormat format, report::Paper paper, bench::Units units) override {
        return drawn().benchSheet(rods, tests, format, paper, units);
    }
    void prepareBenchSheet() override { drawn().prepareBenchSheet(); }
    std::string deflectionPage(const bench::DeflectionReport& deflection, report::ReportFormat format,
                               bench::Units units, int scale) override {
        return drawn().deflectionPage(deflection, format, units, scale);
    }

private:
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
};

}  // namespace

Pictures& pictures() {
    static LoadedPictures loaded;
    return loaded;
}

}  // namespace kalmor::calc
