#pragma once
#include <string>

namespace kalmor {

// A part of a program built as a shared module of its own, so that the
// program starts without the libraries that only the part needs. The module
// stands beside the program in the build tree and in lib/kalmor/modules beside
// the program's bin folder once installed (a folder of its own, which the
// package's tools do not take for one of shared libraries to index).

// The address of `symbol` in the module `file`, loaded the first time it is
// asked for; nullptr, with the reason in `failure`, when no module of that
// name can be loaded or it lacks the symbol. A module is linked to bind its
// own calls when it loads (a library lacking one of them refuses the module);
// the libraries it brings in bind theirs at their first call, as they do in
// any program (binding the whole of cairo's and pango's libraries at once
// doubles the time the module takes to load).
void* partSymbol(const std::string& file, const char* symbol, std::string& failure);

// The address of `symbol` in the shared library `soname` of the system,
// loaded the first time; nullptr when the library or the symbol is missing.
void* librarySymbol(const char* soname, const char* symbol);

}  // namespace kalmor
