#include "tools/drive/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocationCount = 0;

}  // namespace

std::int64_t AllocationCount() {
    return allocationCount;
}

// g++ names the address sanitizer with a macro, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define ADDRESSES_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESSES_SANITIZED 1
#endif
#endif

#ifdef ADDRESSES_SANITIZED

// Replacing `new` would blind the sanitizer, which offers this hook instead.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocationCount;
}

#else

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
