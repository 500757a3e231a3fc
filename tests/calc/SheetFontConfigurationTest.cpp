#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/real/LoadedPart.h"
#include "tools/kalmor-calc/SheetFontConfiguration.h"

namespace kalmor::test {
namespace {

namespace fs = std::filesystem;
using calc::FontconfigCalls;
using calc::SheetFontFolders;

const fs::path systemDejavu = SheetFontFolders{}.fonts;

// The fonts of fontconfig's configuration once it is set up, as
// "in=N out=M": how many lie in `folder`, how many elsewhere.
std::string configuredFonts(const fs::path& folder) {
    const auto fonts =
        reinterpret_cast<decltype(&FcConfigGetFonts)>(librarySymbol("libfontconfig.so.1", "FcConfigGetFonts"));
    const auto text =
        reinterpret_cast<decltype(&FcPatternGetString)>(librarySymbol("libfontconfig.so.1", "FcPatternGetString"));
    const FcFontSet* set = fonts(nullptr, FcSetSystem);
    int in = 0, out = 0;
    for (int i = 0; set != nullptr && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        if (text(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        ++(fs::path(reinterpret_cast<const char*>(file)).parent_path() == folder ? in : out);
    }
    return "in=" + std::to_string(in) + " out=" + std::to_string(out);
}

struct Case {
    const char* what;
    std::vector<const char*> fonts;  // copied from the system's DejaVu folder into the folder tried
    bool userConfiguration;          // FONTCONFIG_FILE names one, holding the bold font alone
    const char* expected;            // configuredFonts of the folder tried
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class SheetFontConfigurationTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ASSERT_TRUE(fs::exists(systemDejavu / "DejaVuSans.ttf")) << "paquet fonts-dejavu-core";
        std::string pattern = (fs::temp_directory_path() / "kalmor-polices-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "tried");
        fs::create_directories(root_ / "cache");
        for (const char* font : GetParam().fonts) fs::copy_file(systemDejavu / font, root_ / "tried" / font);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

// Each case in a process of its own: fontconfig's configuration is the
// process's and is set up once.
TEST_P(SheetFontConfigurationTest, TakesTheFolderOnlyWhenItHoldsBothWeightsAndTheUserNamesNoConfiguration) {
    const Case& c = GetParam();
    const fs::path tried = root_ / "tried";
    EXPECT_EXIT(
        {
            if (c.userConfiguration) {
                fs::create_directories(root_ / "user");
                fs::copy_file(systemDejavu / "DejaVuSans-Bold.ttf", root_ / "user" / "DejaVuSans-Bold.ttf");
                std::ofstream(root_ / "fonts.conf") << "<?xml version=\"1.0\"?><fontconfig><dir>" << (root_ / "user").string()
                                                    << "</dir><cachedir>" << (root_ / "cache").string()
                                                    << "</cachedir></fontconfig>";
                setenv("FONTCONFIG_FILE", (root_ / "fonts.conf").c_str(), 1);
            }
            const std::optional<FontconfigCalls> fontconfig = calc::systemFontconfig();
            if (!fontconfig) _exit(2);
            calc::configureSheetFonts(*fontconfig, {tried.string(), (root_ / "cache").string()});
            const std::string found = configuredFonts(tried);
            fs::remove_all(root_);  // this process's own folders: it ends without its TearDown
            fprintf(stderr, "%s\n", found.c_str());
            _exit(0);
        },
        ::testing::ExitedWithCode(0), c.expected)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SheetFontConfigurationTest,
    ::testing::Values(Case{"both weights", {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}, false, "^in=2 out=0\n$"},
                      Case{"both weights and others of the family",
                           {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSansMono.ttf"},
                           false,
                           "^in=4 out=0\n$"},
                      Case{"the bold weight missing", {"DejaVuSans.ttf"}, false, "^in=0 out=[1-9][0-9]*\n$"},
                      Case{"the regular weight missing", {"DejaVuSans-Bold.ttf"}, false, "^in=0 out=[1-9][0-9]*\n$"},
                      Case{"another family's two weights",
                           {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"},
                           false,
                           "^in=0 out=[1-9][0-9]*\n$"},
                      Case{"the condensed width's two weights",
                           {"DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf"},
                           false,
                           "^in=0 out=[1-9][0-9]*\n$"},
                      Case{"the slanted style's two weights",
                           {"DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"},
                           false,
                           "^in=0 out=[1-9][0-9]*\n$"},
                      Case{"an empty folder", {}, false, "^in=0 out=[1-9][0-9]*\n$"},
                      Case{"a configuration the user names", {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}, true,
                           "^in=0 out=1\n$"}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace kalmor::test
