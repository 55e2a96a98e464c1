#pragma once

#include <cstdint>

/// How often this thread has asked for memory: through `new`, or under the address sanitizer in any way.
std::int64_t AllocationCount();
