#pragma once
#include "platform/FileSystem.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// The files a command is to write, checked before anything is read or
// computed: none is standard output ("-" is for text, CSV and JSON, which go
// there anyway; a second CSV table is written beside them), a picture's
// extension is its format, none is an input of the command (by any name that
// reaches it) or another output, and each can be written: a new design
// (--write) takes a name no file has unless --force, every other output a new
// name or a regular file. Usage errors (exit 2) for the first three, the file
// system's run-time error naming the file for the last.
void checkOutputs(const Options& options, FileSystem& files);

}  // namespace kalmor::calc
