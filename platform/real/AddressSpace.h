#pragma once
#include <cstddef>

namespace kalmor {

// Whether the process can still take this much more memory (its address space
// and data limits, as prlimit sets them), tried by mapping that much without
// using it. Libraries that die when memory runs out (fontconfig under a low
// limit) are only called after asking.
bool addressSpaceLeftFor(std::size_t bytes);

// Every thread takes its memory from the one heap: the libraries' helper
// threads (pango sorts fonts in one) then reserve no arena of 64 MiB of their
// own, so that what the process needs is what it uses, and a limit that leaves
// room for it is enough.
void shareOneHeap();

// From now on a second heap as well, which the next thread to ask for memory
// takes for itself (reserving 64 MiB of address space) and later threads share
// with the first: that thread and the main one then allocate without waiting
// for each other.
void shareTwoHeaps();

// Threads started from now on reserve a stack of 1 MiB instead of the 8 MiB
// of the process's own: the calculations' helper threads and the libraries'
// use little, and what they reserve stays within the room the commands ask for.
void modestThreadStacks();

// Run-time error 7 (out of memory) naming what needed the memory, unless the
// room is there.
void requireAddressSpace(std::size_t bytes, const char* what);

}  // namespace kalmor
