#include "tools/kalmor-calc/SheetFontConfiguration.h"

#include <cstdlib>
#include <string_view>

#include "platform/real/LoadedPart.h"

namespace kalmor::calc {
namespace {

constexpr const char* fontconfigLibrary = "libfontconfig.so.1";

template <typename Call>
bool find(Call& call, const char* name) {
    call = reinterpret_cast<Call>(librarySymbol(fontconfigLibrary, name));
    return call != nullptr;
}

bool userNamesConfiguration() {
    for (const char* variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
        if (std::getenv(variable) != nullptr) return true;
    return false;
}

// Whether the configuration's fonts include DejaVu Sans upright, of normal
// width, in the regular and in the bold weight.
bool holdsSheetWeights(const FontconfigCalls& fontconfig, FcConfig* config) {
    const FcFontSet* fonts = fontconfig.fonts(config, FcSetSystem);
    bool regular = false, bold = false;
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* family = nullptr;
        int slant = -1, width = -1, weight = -1;
        if (fontconfig.text(font, FC_FAMILY, 0, &family) != FcResultMatch ||
            std::string_view(reinterpret_cast<const char*>(family)) != "DejaVu Sans")
            continue;
        if (fontconfig.number(font, FC_SLANT, 0, &slant) != FcResultMatch || slant != FC_SLANT_ROMAN) continue;
        if (fontconfig.number(font, FC_WIDTH, 0, &width) != FcResultMatch || width != FC_WIDTH_NORMAL) continue;
        if (fontconfig.number(font, FC_WEIGHT, 0, &weight) != FcResultMatch) continue;
        regular = regular || weight == FC_WEIGHT_REGULAR;
        bold = bold || weight == FC_WEIGHT_BOLD;
    }
    return regular && bold;
}

}  // namespace

std::optional<FontconfigCalls> systemFontconfig() {
    FontconfigCalls calls{};
    const bool found = find(calls.readSystemConfiguration, "FcInit") && find(calls.create, "FcConfigCreate") &&
                       find(calls.parse, "FcConfigParseAndLoadFromMemory") &&
                       find(calls.buildFonts, "FcConfigBuildFonts") && find(calls.fonts, "FcConfigGetFonts") &&
                       find(calls.text, "FcPatternGetString") && find(calls.number, "FcPatternGetInteger") &&
                       find(calls.makeCurrent, "FcConfigSetCurrent") && find(calls.release, "FcConfigDestroy");
    if (!found) return std::nullopt;
    return calls;
}

void configureSheetFonts(const FontconfigCalls& fontconfig, const SheetFontFolders& folders) {
    if (!userNamesConfiguration()) {
        const std::string cache = folders.cache.empty()
                                      ? "<cachedir>/var/cache/fontconfig</cachedir><cachedir prefix=\"xdg\">fontconfig</cachedir>"
                                      : "<cachedir>" + folders.cache + "</cachedir>";
        // pango draws the code of a character no font holds in the monospace
        // family, DejaVu Sans Mono where the system's configuration finds
        // only DejaVu fonts.
        const std::string configuration =
            "<?xml version=\"1.0\"?><fontconfig><dir>" + folders.fonts + "</dir>" + cache +
            "<alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias></fontconfig>";
        if (FcConfig* config = fontconfig.create()) {
            const bool usable =
                fontconfig.parse(config, reinterpret_cast<const FcChar8*>(configuration.c_str()), FcFalse) &&
                fontconfig.buildFonts(config) && holdsSheetWeights(fontconfig, config) &&
                fontconfig.makeCurrent(config);
            fontconfig.release(config);
            if (usable) return;
        }
    }
    fontconfig.readSystemConfiguration();
}

}  // namespace kalmor::calc
