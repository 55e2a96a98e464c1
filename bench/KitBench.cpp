// The kit's frames without the card's work: a screen of buttons that stands still or has one moving, and a page of
// rich text set, laid out and meshed.
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/Frames.h"
#include "engine/EngineTypes.h"
#include "engine/content/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "kit/KitTypes.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/zdRichTextLabel.h"

using namespace engine;

namespace {

/// 1,000 captioned buttons of 180 x 50, in rows of ten that overlap.
void BuildButtons() {
    RegisterEngineTypes();
    RegisterKitTypes();
    std::string buttons;
    for (int i = 0; i < 1000; ++i) {
        buttons += fmt::format(
            "- {{name: B{0}, rect: [{1}, {2}, 180, 50], components: {{zdButton: {{backgroundSprite: button, "
            "text: Button {0}, textScale: 0.5}}}}}}\n",
            i, 10 + 190 * (i % 10), 10 + (i / 10) * 10 % 1000);
    }
    Node scene = Node::Parse("- {name: Screen, template: Kit/Screen, children: []}", "screen.yaml");
    scene.items[0].Find("children")->items = Node::Parse(buttons, "buttons.yaml").items;
    Scene::Add(scene);
}

void CountDrawing(benchmark::State& state) {
    const zdGUIManager& manager = *Scene::Find<zdGUIManager>();
    state.counters["controls"] = manager.NumControlsRendered();
    state.counters["draw_calls"] = manager.TotalDrawCalls();
    state.counters["triangles"] = manager.TotalTriangles();
}

void KitIdle1000(benchmark::State& state) {
    World world;
    BuildButtons();
    MeasureFrames(state, world);
    CountDrawing(state);
}
BENCHMARK(KitIdle1000)->Unit(benchmark::kMicrosecond);

struct Mover : Component {
    void OnFrame() override {
        step = !step;
        GetObject().Find<zdControl>()->SetRelativePosition({500, step ? 500.0f : 510.0f, 0});
    }

    bool step = false;
};

void KitMoveOneOf1000(benchmark::State& state) {
    World world;
    BuildButtons();
    Scene::Find("Screen/B500")->Add<Mover>();
    MeasureFrames(state, world);
    CountDrawing(state);
}
BENCHMARK(KitMoveOneOf1000)->Unit(benchmark::kMicrosecond);

/// Paragraphs of 60 words, every twentieth bold.
std::string Paragraphs(int words) {
    std::string text;
    for (int i = 0; i < words; ++i) {
        if (i % 60 == 0) text += "<p>";
        text += i % 20 == 19 ? "<b>shelter</b>" : i % 3 ? "tinned" : "soup";
        text += i % 60 == 59 ? "</p>" : " ";
    }
    return text;
}

/// Setting, laying out and meshing a page of ten paragraphs, 900 pixels wide at size 20.
void RichTextPage600(benchmark::State& state) {
    World world;
    RegisterEngineTypes();
    RegisterKitTypes();
    Scene::Add(Node::Parse(R"(
- name: Screen
  template: Kit/Screen
  children:
  - name: Page
    rect: [100, 0, 900, 1800]
    components: {zdRichTextLabel: {font: template:Fonts/Journal, fontSize: 20, text: ""}}
)",
                           "page.yaml"));
    for (int settling = 0; settling < 4; ++settling) world.Step(FRAME_SECONDS);
    auto& page = *Scene::Find("Screen/Page")->Find<zdRichTextLabel>();

    // Two texts in turn, so that each setting is a change, and of the same shape in these even letters. The font holds
    // all of their letters from the start.
    const std::string texts[] = {Paragraphs(static_cast<int>(state.range(0))),
                                 "<p>Soup" + Paragraphs(static_cast<int>(state.range(0))).substr(7)};
    for (const std::string& text : texts) {
        page.SetText(text);
        page.RenderMultiple();
    }
    int turn = 0;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        page.SetText(texts[turn ^= 1]);
        benchmark::DoNotOptimize(page.RenderMultiple());
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["height"] = page.ContentSize().y;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(RichTextPage600)->Arg(600)->Arg(1200)->Arg(3000)->Arg(6000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
