#pragma once

#include <cstdint>

/// How often this thread has asked for memory through `new`, as the game's own code and containers do; what libraries
/// such as the graphics driver take with `malloc` is left out, with the sanitizer as without it.
std::int64_t AllocationCount();
