// Built into kalmor-calc and its tests under the sanitizers only. Fontconfig
// keeps its configuration and font patterns for the life of the process (only
// FcFini, a debugging call, frees them); the leak checker is told so, and
// still reports every other leak. The count of what it left out is not
// printed, so that the standard error holds the program's own messages alone.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
