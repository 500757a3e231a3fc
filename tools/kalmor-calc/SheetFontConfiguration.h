#pragma once
#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>

namespace kalmor::calc {

// The calls of fontconfig that set up the bench sheet's fonts, found in the
// library loaded while the program runs (kalmor-calc is not linked to it: a
// text command loads no drawing library).
struct FontconfigCalls {
    decltype(&FcInit) readSystemConfiguration;
    decltype(&FcConfigCreate) create;
    decltype(&FcConfigParseAndLoadFromMemory) parse;
    decltype(&FcConfigBuildFonts) buildFonts;
    decltype(&FcConfigGetFonts) fonts;
    decltype(&FcPatternGetString) text;
    decltype(&FcPatternGetInteger) number;
    decltype(&FcConfigSetCurrent) makeCurrent;
    decltype(&FcConfigDestroy) release;
};

// Those calls in the system's fontconfig library, loaded the first time they
// are asked for; none when the library or one of them is missing. Looked up
// before a thread calls them: a lookup waits while another library loads.
std::optional<FontconfigCalls> systemFontconfig();

// Where the sheet's fonts are looked for first: Debian's DejaVu fonts
// (package fonts-dejavu-core), their list kept in the system's cache folder
// or, where fontconfig cannot use that one, the user's.
struct SheetFontFolders {
    std::string fonts = "/usr/share/fonts/truetype/dejavu";
    std::string cache;  // empty: those two
};

// Makes fontconfig's configuration, before pango asks for it, one that holds
// the fonts of `folders.fonts` and nothing else, when they include DejaVu
// Sans in both weights the sheet sets its texts in: reading the system's
// configuration (some sixty files, five to ten milliseconds) only finds that
// font, whose rendering the page sets itself. The system's configuration is
// read instead when the folder lacks one of the two (or its name makes a
// configuration fontconfig refuses), and whenever the user names a
// configuration of their own (FONTCONFIG_FILE, FONTCONFIG_PATH or
// FONTCONFIG_SYSROOT set).
void configureSheetFonts(const FontconfigCalls& fontconfig, const SheetFontFolders& folders = {});

}  // namespace kalmor::calc
