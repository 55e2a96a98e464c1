#include "engine/core/Routine.h"

#include <algorithm>
#include <bit>
#include <new>
#include <vector>

#include <sanitizer/asan_interface.h>

namespace engine {
namespace {

constexpr std::size_t MOST_KEPT_OF_A_SIZE = 32;
constexpr std::size_t SMALLEST_FRAME = 64;

/// Frames are handed out in sizes that are powers of two, so that one kept from any routine of a size serves the next
/// routine of about that size, and a routine seen for the first time rarely allocates.
std::size_t FrameSize(std::size_t size) {
    return std::bit_ceil(std::max(size, SMALLEST_FRAME));
}

/// A kept frame stays poisoned for the address sanitizer until it is taken again.
struct KeptFrames {
    ~KeptFrames() {
        for (auto& [size, frames] : bySize) {
            for (void* frame : frames) {
                ASAN_UNPOISON_MEMORY_REGION(frame, size);
                ::operator delete(frame);
            }
        }
        isGone = true;
    }

    std::vector<std::pair<std::size_t, std::vector<void*>>> bySize;
    static thread_local bool isGone;
};

thread_local bool KeptFrames::isGone = false;
thread_local KeptFrames kept;

std::vector<void*>* KeptOfSize(std::size_t size) {
    if (KeptFrames::isGone) return nullptr;
    const auto found = std::ranges::find(kept.bySize, size, &std::pair<std::size_t, std::vector<void*>>::first);
    return found == kept.bySize.end() ? nullptr : &found->second;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    size = FrameSize(size);
    std::vector<void*>* frames = KeptOfSize(size);
    if (!frames || frames->empty()) return ::operator new(size);
    void* frame = frames->back();
    frames->pop_back();
    ASAN_UNPOISON_MEMORY_REGION(frame, size);
    return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    size = FrameSize(size);
    try {
        std::vector<void*>* frames = KeptOfSize(size);
        if (!frames && !KeptFrames::isGone) {
            frames = &kept.bySize.emplace_back(size, std::vector<void*>()).second;
            frames->reserve(MOST_KEPT_OF_A_SIZE);
        }
        if (frames && frames->size() < MOST_KEPT_OF_A_SIZE) {
            frames->push_back(frame);
            ASAN_POISON_MEMORY_REGION(frame, size);
            return;
        }
    } catch (const std::bad_alloc&) {
    }
    ::operator delete(frame);
}

const Wait* Routine::Resume(const bool& stopped) {
    while (!stopped && !_frame.done()) {
        Frame innermost = _frame;
        while (innermost.promise().inner && !innermost.promise().inner.done()) innermost = innermost.promise().inner;

        innermost.promise().inner = nullptr;
        innermost.resume();
        const bool waits = !innermost.done() && !innermost.promise().inner;
        if (waits && !stopped) return &innermost.promise().wait;
    }
    if (_frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
    return nullptr;
}

}  // namespace engine
