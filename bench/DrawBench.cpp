#include <benchmark/benchmark.h>

#include "bench/Frames.h"
#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/Node.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace {

void OpenWindow() {
    RegisterEngineTypes();
    ProvideService(std::make_unique<Window>(WindowOptions{.offscreen = true}));
    Service<Renderer>().SetWaitsForCard(true);
}

void MeasureDrawing(benchmark::State& state, World& world, Redraw redraw = Redraw::WhenChanged) {
    const std::int64_t before = Service<Renderer>().PicturesDrawn();
    MeasureFrames(state, world, redraw);
    state.counters["draw_calls"] = Service<Renderer>().Stats().drawCalls;
    state.counters["pictures"] = static_cast<double>(Service<Renderer>().PicturesDrawn() - before);
}

/// A whole frame at 1280 x 720, up to its last pixel, drawn every time; or left as it is, as a still screen is.
void DrawGallery(benchmark::State& state, float gamma, Redraw redraw) {
    World world;
    OpenWindow();
    Content::AddFolder(Content::ProgramFolder() / "fixtures");
    Scene::Add(Node::Load("scenes/ui_gallery.yaml"));
    Camera& last = Object::Create("Camera").Add<Camera>();
    last.SetDepth(1000);
    last.SetClearMode(ClearMode::Nothing);
    last.SetGamma(gamma);
    MeasureDrawing(state, world, redraw);
}
BENCHMARK_CAPTURE(DrawGallery, plain, 1.0f, Redraw::Always)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawGallery, with_gamma, 1.2f, Redraw::Always)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawGallery, unchanged, 1.0f, Redraw::WhenChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same screen with one switch on it moving a pixel in every frame, as the airship crosses the menu: only where
/// the switch was and is gets drawn.
void DrawGalleryWithOneThingMoving(benchmark::State& state) {
    World world;
    OpenWindow();
    Content::AddFolder(Content::ProgramFolder() / "fixtures");
    Scene::Add(Node::Load("scenes/ui_gallery.yaml"));
    UiRect& moving = *Scene::Find("Gallery/Panel/Switch")->Find<UiRect>();
    for (int settling = 0; settling < 4; ++settling) world.Step(FRAME_SECONDS);
    std::int64_t pixels = 0;
    for (auto _ : state) {
        moving.SetAnchoredPosition(moving.AnchoredPosition() + Vec2(1, 0));
        world.Step(FRAME_SECONDS);
        pixels += Service<Renderer>().Stats().pixelsDrawn;
    }
    state.counters["pixels_drawn"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DrawGalleryWithOneThingMoving)->Unit(benchmark::kMillisecond)->UseRealTime();

Routine RunInCircles(Ref<CharacterController> player) {
    while (true) {
        Transform& transform = player->GetTransform();
        transform.SetRotation(transform.Rotation() * FromEuler({0, 1.5f, 0}));
        player->Walk(transform.Forward() * 7.0f);
        co_await NextFrame();
    }
}

/// A whole frame of a furnished house at 1280 x 720, or only the processor's share of it, as the parent runs in circles
/// through the furniture.
void RunThroughHouse(benchmark::State& state, bool draws) {
    World world;
    OpenWindow();
    Service<Renderer>().SetDrawsFrames(draws);
    Content::AddFolder(Content::ProgramFolder() / "fixtures");
    Scene::Add(Node::Load("scenes/sample_house.yaml"));
    Object& player = *Scene::Find("Player");
    player.Find<Animator>()->SetBool("running", true);
    player.Find<SphereCollider>()->Entered.Add(&player, [] {});
    player.GetTransform().StartRoutine(RunInCircles(player.Find<CharacterController>()));
    MeasureFrames(state, world);
}
BENCHMARK_CAPTURE(RunThroughHouse, drawn, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
BENCHMARK_CAPTURE(RunThroughHouse, processor, false)->Unit(benchmark::kMillisecond)->Iterations(600);

/// The processor's share of a crowded screen: 500 pictures with a caption each.
void PaintCanvas1000(benchmark::State& state) {
    World world;
    RegisterEngineTypes();
    std::string scene = "- name: Screen\n  components: {Canvas: {}}\n  children:\n";
    for (int i = 0; i < 500; ++i) {
        scene += fmt::format(
            "    - {{name: Card, rect: [{}, {}, 90, 40], components: {{UiImage: {{atlas: Widgets, sprite: card}}}},"
            " children: [{{name: Caption, components: {{UiText: {{text: Day {}, fontSize: 20}}}}}}]}}\n",
            i % 20 * 96, i / 20 * 43, i);
    }
    Scene::Add(Node::Parse(scene, "crowd.yaml"));
    MeasureDrawing(state, world);
}
BENCHMARK(PaintCanvas1000)->Unit(benchmark::kMicrosecond);

}  // namespace
