#include "platform/real/AddressSpace.h"

#include <malloc.h>
#include <sys/mman.h>

#include "platform/RuntimeError.h"

namespace kalmor {

bool addressSpaceLeftFor(std::size_t bytes) {
    void* room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) return false;
    munmap(room, bytes);
    return true;
}

void shareOneHeap() { mallopt(M_ARENA_MAX, 1); }

void requireAddressSpace(std::size_t bytes, const char* what) {
    if (!addressSpaceLeftFor(bytes)) throw RuntimeError(runtime_error_code::outOfMemory, what);
}

}  // namespace kalmor
