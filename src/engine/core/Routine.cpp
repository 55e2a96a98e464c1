#include "engine/core/Routine.h"

namespace engine {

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
