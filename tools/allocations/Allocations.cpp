#include "tools/allocations/Allocations.h"

#include <cstdlib>
#include <new>

// g++ names the address sanitizer with a macro, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define ADDRESSES_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESSES_SANITIZED 1
#endif
#endif

#ifdef ADDRESSES_SANITIZED
#include <dlfcn.h>

#include <array>
#include <string_view>
#include <utility>

#include <sanitizer/asan_interface.h>
#endif

namespace {

thread_local std::int64_t allocationCount = 0;

}  // namespace

std::int64_t AllocationCount() {
    return allocationCount;
}

#ifdef ADDRESSES_SANITIZED

namespace {

bool IsNew(void* function) {
    Dl_info symbol{};
    return dladdr(function, &symbol) != 0 && symbol.dli_sname && std::string_view(symbol.dli_sname).starts_with("_Zn");
}

/// Whether the function that took the call for this block is a form of `new`. The sanitizer keeps where each block was
/// asked for, and the first place is that function: so what the graphics driver takes with `malloc` for itself counts
/// here no more than in a build without the sanitizer.
bool CameThroughNew(const volatile void* block) {
    void* taker = nullptr;
    int thread = 0;
    if (__asan_get_alloc_stack(const_cast<void*>(block), &taker, 1, &thread) == 0) return true;  // not known: counted
    // Only a handful of functions hand out memory, so each is looked up once.
    thread_local std::array<std::pair<void*, bool>, 16> takers{};
    for (auto& [known, isNew] : takers) {
        if (known == taker) return isNew;
        if (known) continue;
        known = taker;
        isNew = IsNew(taker);
        return isNew;
    }
    return IsNew(taker);
}

}  // namespace

// Replacing `new` would blind the sanitizer, which offers this hook instead.
extern "C" void __sanitizer_malloc_hook(const volatile void* block, std::size_t) {
    if (CameThroughNew(block)) ++allocationCount;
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
