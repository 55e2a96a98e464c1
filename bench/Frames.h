// Runs a world's frames as a benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/scene/World.h"
#include "tools/drive/Allocations.h"

constexpr double FRAME_SECONDS = 1.0 / 64;

/// One frame to an iteration, after a few in which things settle. Counts what those frames allocate.
inline void MeasureFrames(benchmark::State& state, engine::World& world) {
    for (int settling = 0; settling < 4; ++settling) world.Step(FRAME_SECONDS);
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        world.Step(FRAME_SECONDS);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
