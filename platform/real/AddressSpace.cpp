#include "platform/real/AddressSpace.h"

#include <malloc.h>
#include <pthread.h>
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

void shareTwoHeaps() { mallopt(M_ARENA_MAX, 2); }

void modestThreadStacks() {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return;
    if (pthread_attr_setstacksize(&attributes, std::size_t{1} << 20) == 0) pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
}

void requireAddressSpace(std::size_t bytes, const char* what) {
    if (!addressSpaceLeftFor(bytes)) throw RuntimeError(runtime_error_code::outOfMemory, what);
}

}  // namespace kalmor
