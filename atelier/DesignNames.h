#pragma once
#include <string>

namespace kalmor::atelier {

// The names of design files the page may read or write: one name of a file
// directly in the folder, ending in .klr in any case, without a path (no "/"
// or "\"), not hidden (no leading point, so neither "." nor ".."), without
// wildcards or control characters, and written in characters code page 850
// has. Each function throws a Refusal (400) saying why a name is not one.

// A name to open, as listed.
void checkNameToOpen(const std::string& utf8Name);
// A name to save under, as typed: the program's rule of the extension applied
// first (".klr" appended unless the name ends in "klr"), then checked.
std::string nameToSaveAs(const std::string& utf8Typed);

}  // namespace kalmor::atelier
