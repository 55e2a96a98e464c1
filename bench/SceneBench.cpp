/*
 * Times two costs with a component that does next to nothing: a frame over 10,000 of them, and the
 * loading of a scene file of 1,000 linked objects. The second writes its own scene into a scratch
 * folder before the timed loop starts, so only the load and the frame after it are measured.
 */
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "bench/Frames.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"

using namespace engine;

namespace {

struct Ticker : Component {
    static void Describe(TypeBuilder<Ticker>& type) { type.Field("step", &Ticker::step).Field("next", &Ticker::next); }

    void OnFrame() override { count += step; }

    float count = 0;
    float step = 1;
    Ref<Ticker> next;
};

void StepComponents10000(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10'000; ++i) Object::Create("Ticker").Add<Ticker>();
    MeasureFrames(state, world);
}
BENCHMARK(StepComponents10000)->Unit(benchmark::kMicrosecond);

void LoadScene1000(benchmark::State& state) {
    constexpr int OBJECTS = 1000;
    World world;
    Register<Ticker>();
    const DataFolder scratch;
    std::filesystem::create_directories(scratch.File("scenes"));
    {
        // This block ends the stream's life, so the text is flushed and the file closed before
        // Scene::Load reads it.
        std::ofstream scene(scratch.File("scenes/crowd.yaml"));
        for (int i = 0; i < OBJECTS; ++i) {
            // The links form a ring: T0 names T1, which comes later in the file, and T999 names
            // (999 + 1) % 1000, which is T0.
            scene << fmt::format("- name: T{0}\n  position: [{0}, 2, 3]\n  components:\n", i)
                  << fmt::format("    Ticker: {{step: 0.5, next: T{}}}\n", (i + 1) % OBJECTS);
        }
    }
    Content::AddFolder(scratch.Path());

    for (auto _ : state) {
        Scene::Load("crowd");
        world.Step(FRAME_SECONDS);
    }
    state.counters["objects"] = static_cast<double>(Scene::TopLevel().size());
}
BENCHMARK(LoadScene1000)->Unit(benchmark::kMillisecond);

}  // namespace
