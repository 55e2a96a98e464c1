// Runs a world's frames as a benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "tools/allocations/Allocations.h"

constexpr double FRAME_SECONDS = 1.0 / 64;

/// A picture that the screen shows already is drawn again only when asked.
enum class Redraw { WhenChanged, Always };

/// One frame to an iteration, after a few in which things settle. Counts what those frames allocate.
inline void MeasureFrames(benchmark::State& state, engine::World& world, Redraw redraw = Redraw::WhenChanged) {
    for (int settling = 0; settling < 4; ++settling) world.Step(FRAME_SECONDS);
    std::int64_t allocations = 0;
    for (auto _ : state) {
        if (redraw == Redraw::Always) engine::Service<engine::Renderer>().ForgetDrawn();
        const std::int64_t before = AllocationCount();
        world.Step(FRAME_SECONDS);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
