/*
 * Draws screens into a small window and reads back pixels, hits, meshes and counters to check how
 * the manager and its render groups batch, clip and redraw controls. The tests change a control,
 * run Frames() and compare the picture, often together with the mesh pointer or a rebuild count
 * that tells a patch from a full pass. BuildStack and BuildWindow provide the two scenes that most
 * of the screen tests share. The material cache, the buffer pool and the checksum are tested
 * directly, without a scene.
 */
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "kit/controls/zdLabel.h"
#include "kit/core/render/zdChecksumUtil.h"
#include "kit/core/render/zdMaterialCache.h"
#include "kit/core/render/zdRenderGroup.h"
#include "tests/kit/KitTest.h"
#include "tests/kit/Swatch.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// NOTHING is black, which is also the colour of Outer in BuildWindow, so there it means that no
// other control was drawn on top.
constexpr Color32 RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255}, NOTHING{0, 0, 0};

class RenderingTest : public KitTest {
protected:
    // Points in the tests are in the screen's own coordinates, not in pixels of this window: x =
    // 1450 is a valid place although the window is 480 wide.
    RenderingTest() { OpenWindow(480, 270); }

    // The screen has one renderer, and a control with a zdRenderGroup has its own, reached by that
    // control's path.
    static MeshRenderer& Output(std::string_view path = "Screen") { return Get<MeshRenderer>(path); }

    // Returns a copy, so that a snapshot survives later changes to the mesh.
    static std::vector<Vec3> Vertices() {
        const auto positions = Output().GetMesh()->Positions();
        return {positions.begin(), positions.end()};
    }

    // The point 250, 250 lies in all three controls: Back covers 0 to 400, Child 100 to 300 and
    // Front 200 to 600. Child has another material than the two around it, which splits the
    // drawing into three calls.
    void BuildStack() {
        BuildScreen(R"(
- name: Back
  rect: [0, 0, 400, 400]
  components: {Swatch: {color: "#FF0000"}}
  children: [{name: Child, rect: [100, 100, 200, 200], components: {Swatch: {color: "#00FF00", material: 1}}}]
- {name: Front, rect: [200, 200, 400, 400], components: {Swatch: {color: "#0000FF"}}}
)");
    }

    // Window covers 200 to 600 both ways and keeps 80 free at its left. Across reaches from x =
    // 100 to 800 and sticks out on both sides; Outside starts at y = 700, wholly below. The group
    // text becomes a further component of Window, and an empty one leaves a trailing comma, which
    // YAML allows.
    void BuildWindow(std::string_view group) {
        BuildScreen(fmt::format(R"(
- name: Outer
  rect: [0, 0, 1000, 1000]
  components: {{Swatch: {{color: "#000000", isInteractive: false}}}}
  children:
  - name: Window
    rect: [200, 200, 400, 400]
    components: {{Swatch: {{color: "#FF0000", clipChildren: true, padding: {{left: 80}}}}, {}}}
    children:
    - {{name: Across, rect: [-100, 100, 700, 100], components: {{Swatch: {{color: "#00FF00"}}}}}}
    - {{name: Outside, rect: [0, 500, 100, 100], components: {{Swatch: {{color: "#0000FF"}}}}}}
)",
                                group));
    }
};

TEST_F(RenderingTest, LaterControlsCoverEarlierOnes) {
    BuildStack();
    EXPECT_EQ(PixelAt({50, 50}), RED);
    EXPECT_EQ(PixelAt({150, 150}), GREEN);
    EXPECT_EQ(PixelAt({250, 250}), BLUE);
    EXPECT_THAT(Manager().DrawCallStartIndices().ToArray(), ElementsAre(0, 1, 2));
    // Three rectangles at two triangles apiece.
    EXPECT_EQ(Manager().TotalTriangles(), 6);

    Control("Front").SendToBack();
    Frames();
    EXPECT_EQ(PixelAt({250, 250}), GREEN);
    EXPECT_EQ(HitAt({250, 250}), "Child");
    // Front now comes right before Back, which has the same material, so the two share a call.
    EXPECT_EQ(Manager().TotalDrawCalls(), 2);
}

TEST_F(RenderingTest, MergingMaterialsSavesDrawCallsAtThePriceOfOrder) {
    BuildStack();
    Manager().SetMergeMaterials(true);
    Manager().SetGenerateNormals(true);
    Frames();
    EXPECT_EQ(Manager().TotalDrawCalls(), 2);
    // Back and Front are drawn together first, so Child's separate call paints over Front although
    // Front comes later in the order.
    EXPECT_EQ(PixelAt({250, 250}), GREEN);
    EXPECT_THAT(Output().GetMesh()->Normals().size(), 12u);
}

TEST_F(RenderingTest, OpacityBlendsAndAtNothingDropsTheSubtree) {
    BuildStack();
    Control("Front").SetOpacity(0.5f);
    Frames();
    // Half of Front's blue lies over Back's red here, outside Child.
    EXPECT_NEAR(PixelAt({350, 350}).r, 128, 2);
    EXPECT_NEAR(PixelAt({350, 350}).b, 127, 2);

    Control("Back").SetOpacity(0);
    Control("Front").Hide();
    Frames();
    EXPECT_EQ(Manager().NumControlsRendered(), 0);
    EXPECT_EQ(PixelAt({150, 150}), NOTHING);
    EXPECT_EQ(HitAt({150, 150}), "");
}

// Idle and suspended frames must add no pass, and both changes must end up in a single one, hence
// passes + 1. Child moves along with Back, yet its own data is not rebuilt.
TEST_F(RenderingTest, OnlyWhatChangedIsRebuilt) {
    BuildStack();
    const int passes = Manager().FramesRendered(), rebuilds = Get<Swatch>("Child").rebuilds;
    Frames(3);
    Manager().SuspendRendering();
    Control("Front").SetColor(GREEN);
    Frames(3);
    EXPECT_EQ(PixelAt({500, 500}), BLUE);
    Manager().ResumeRendering();
    Control("Back").SetRelativePosition({5, 5, 0});
    Frames(3);
    EXPECT_EQ(PixelAt({500, 500}), GREEN);
    EXPECT_EQ(Manager().FramesRendered(), passes + 1);
    EXPECT_EQ(Get<Swatch>("Child").rebuilds, rebuilds);
}

TEST_F(RenderingTest, AMoveGivesTheSameMeshAsAWholePass) {
    BuildStack();
    for (const bool merges : {false, true}) {
        Manager().SetMergeMaterials(merges);
        Frames();
        const Mesh* mesh = Output().GetMesh().get();
        // The two rounds need different places, or Back would not move in the second one.
        const Vec2 place(merges ? 1300 : 800, 600);
        Control("Back").SetRelativePosition({place, 0});
        // Moves the transform directly instead of going through the control.
        GetObject("Front").GetTransform().SetLocalPosition({-1, merges, 0});
        Frames();
        EXPECT_EQ(Output().GetMesh().get(), mesh) << "moves are patched into the mesh";
        EXPECT_EQ(PixelAt(place + Vec2(250)), GREEN);
        EXPECT_EQ(HitAt(place + Vec2(250)), "Child");

        // Invalidate forces a whole pass, whose vertices must equal the patched ones exactly,
        // without a tolerance.
        const std::vector<Vec3> patched = Vertices();
        Manager().Invalidate();
        Frames();
        EXPECT_EQ(Vertices(), patched);
    }
}

TEST_F(RenderingTest, AMoveAlsoPicksUpWhatChangedInSilence) {
    BuildStack();
    // Moving the manager's transform sends no notice to the controls. Front's move afterwards has
    // to refresh the places of the others too, or Child would be looked for where it used to be.
    Manager().GetTransform().SetLocalPosition({1, 0, 0});
    Control("Front").SetRelativePosition({900, 200, 0});
    Frames();
    EXPECT_EQ(HitAt({150, 150}), "Child");
}

TEST_F(RenderingTest, AnAbandonedPassKeepsThePictureAndIsRepeated) {
    BuildStack();
    const Subscription abort = zdGUIManager::BeforeRender().Add(&Manager(), &zdGUIManager::AbortRender);
    Control("Front").Hide();
    Frames();
    EXPECT_EQ(PixelAt({250, 250}), BLUE);
    // Nothing is changed after this, so the second Frames() shows Child only if the abandoned pass
    // is still pending.
    zdGUIManager::BeforeRender().Remove(abort);
    Frames();
    EXPECT_EQ(PixelAt({250, 250}), GREEN);
}

// The zone grows about the centre of A: 150 wide covers x from 75 to 225, and 80 high covers y
// from 80 to 160. So x = 80 is a hit and x = 70 a miss.
TEST_F(RenderingTest, TheHotZoneWidensWhatCanBeHit) {
    BuildScreen("- {name: A, rect: [100, 100, 100, 40], components: {Swatch: {hotZoneScale: [1.5, 2]}}}");
    EXPECT_EQ(HitAt({80, 85}), "A");
    EXPECT_EQ(HitAt({70, 85}), "");
}

TEST_F(RenderingTest, SoftwareClippingDropsOnlyWhatIsWhollyOutside) {
    BuildWindow("");
    // Across overlaps Window and is therefore drawn whole, even beyond x = 600, but hits there are
    // still refused.
    EXPECT_EQ(PixelAt({750, 350}), GREEN);
    EXPECT_EQ(HitAt({750, 350}), "");
    EXPECT_EQ(HitAt({550, 350}), "Across");
    EXPECT_EQ(PixelAt({250, 750}), NOTHING);

    Control("Outside").SetRelativePosition({0, 300, 0});
    Frames();
    // The moved control lies partly in Window's left padding and is drawn there as well, since one
    // overlapping part is enough.
    EXPECT_EQ(PixelAt({250, 550}), BLUE);
}

TEST_F(RenderingTest, ShaderClippingCutsAtThePaddedEdges) {
    BuildWindow("zdRenderGroup: {clipType: Shader}");
    // The clip area runs from 200 + 80 = 280 to 600. Window itself is not cut by its padding, so
    // 270 shows its red.
    for (const auto& [x, color] : {std::pair{190, NOTHING}, {270, RED}, {290, GREEN}, {590, GREEN}, {610, NOTHING}}) {
        EXPECT_EQ(PixelAt({x, 350}), color) << x;
    }
    EXPECT_EQ(HitAt({550, 350}), "Across");

    Get<Swatch>("Window").padding.right = 400;
    // Writing the padding field alone gives no notice of the change. Left and right now add up to
    // 480, more than the width of 400.
    Control("Window").Invalidate();
    Frames();
    EXPECT_EQ(PixelAt({400, 350}), RED) << "no room is left for the children";
}

TEST_F(RenderingTest, AGroupFollowsWhatHappensAboveIt) {
    BuildWindow("zdRenderGroup: {}");
    GetObject("Across").Add<zdRenderGroup>();
    Frames();
    const Mesh* mesh = Output("Window").GetMesh().get();
    Manager().Invalidate();
    Frames();
    EXPECT_EQ(Output("Window").GetMesh().get(), mesh) << "a clean group is not rebuilt";
    EXPECT_EQ(PixelAt({550, 350}), GREEN);

    Control("Outer").SetRelativePosition({900, 0, 0});
    Frames();
    EXPECT_EQ(HitAt({1450, 350}), "Across");

    Control("Outer").Hide();
    Frames();
    EXPECT_EQ(PixelAt({1450, 350}), NOTHING);
    Control("Outer").Show();
    Get<zdRenderGroup>("Window").Destroy();
    // With its group gone, Window is drawn by the screen again; y = 250 lies above Across and
    // shows Window's own red.
    Frames(2);
    EXPECT_EQ(PixelAt({1450, 250}), RED);
    Manager().SetSwitchedOn(false);
    // No frame runs in between: switching the manager off must clear the picture at once, the
    // remaining group's included.
    EXPECT_EQ(PixelAt({1450, 350}), NOTHING);
}

TEST_F(RenderingTest, EachGroupMovesTheQueueOnBeforeItTakesOne) {
    BuildWindow("zdRenderGroup: {}");
    GetObject("Across").Add<zdRenderGroup>();
    Frames();
    const auto queues = [](std::string_view path) {
        std::vector<int> taken;
        for (const auto& material : Output(path).Materials()) taken.push_back(material->Queue());
        return taken;
    };
    // The numbers rise from the screen to the outer group and on to the nested one; none of the
    // three takes 3001.
    EXPECT_EQ(Manager().RenderQueueBase(), 3000);
    EXPECT_THAT(queues("Screen"), ElementsAre(3000));
    EXPECT_THAT(queues("Window"), ElementsAre(3002));
    EXPECT_THAT(queues("Across"), ElementsAre(3003));
}

// B lies exactly over A and comes later, so a red pixel also shows that HideOnMobile kept B out of
// the picture.
TEST_F(RenderingTest, TheMainCameraCanTakeOverAScreen) {
    Build(R"(
- {name: Main, tag: MainCamera, components: {Camera: {orthographic: true, nearClip: -1, layers: [Default]}}}
- name: Screen
  template: Kit/Screen
  components: {zdReplaceGUICamera: {}}
  overrides: {Camera: {active: false}}
  children:
  - {name: A, rect: [0, 0, 100, 100], components: {Swatch: {color: "#FF0000"}}}
  - {name: B, rect: [0, 0, 100, 100], components: {Swatch: {}, PlatformVisibility: {HideOnMobile: true}}}
)");
    Frames();
    EXPECT_EQ(Manager().RenderCamera(), Camera::Main());
    EXPECT_EQ(PixelAt({50, 50}), RED);
}

// The first lookup returns the material itself and the next a numbered copy. Reset starts the
// sequence over but keeps the copies, so the second lookup after it yields the same object again.
TEST(MaterialCache, HandsOutTheSameCopiesAfterEachReset) {
    const auto base = std::make_shared<Material>();
    base->SetName("Paper");
    EXPECT_EQ(zdMaterialCache::Lookup(base), base);
    const auto copy = zdMaterialCache::Lookup(base);
    EXPECT_EQ(copy->Name(), "Paper (Copy 2)");
    zdMaterialCache::Reset();
    EXPECT_EQ(zdMaterialCache::Lookup(base), base);
    EXPECT_EQ(zdMaterialCache::Lookup(base), copy);

    const LogCapture log;
    EXPECT_EQ(zdMaterialCache::Lookup(nullptr), nullptr);
    EXPECT_THAT(log.errors, ElementsAre("Cache lookup on null material"));
}

// The large buffer is over the limit and is dropped on return, leaving one in the pool. Its 200
// vertices in quads need 300 indices, which list blocks of 128 round up to 384.
TEST(RenderData, ThePoolKeepsBuffersUpToItsLimit) {
    auto small = zdRenderData::Obtain(), huge = zdRenderData::Obtain();
    EXPECT_EQ(small->AllocatedSize(), 7168);
    small->EnsureCapacity(200);
    huge->EnsureCapacity(100'000);
    huge.reset();
    small.reset();
    EXPECT_EQ(zdPool<zdRenderData>::Count(), 1);
    EXPECT_EQ(zdRenderData::Obtain()->Triangles.Capacity(), 384);
}

// Calculate returns the running register without the final inversion of CRC-32, so the caller
// inverts it. The word is taken low byte first: 0x31 is the character 1.
TEST(RenderData, TheChecksumIsTheCrcRegister) {
    EXPECT_EQ(zdChecksumUtil::Calculate(zdChecksumUtil::START_VALUE, 0), 0xDEBB20E3);
    EXPECT_EQ(~zdChecksumUtil::Calculate(zdChecksumUtil::START_VALUE, 0x34333231), 0x9BE3E0A3);  // of "1234"
}

}  // namespace

TEST_F(KitTest, OverlaysReportTheFrameRateAndTheDrawing) {
    BuildScreen(R"(
- {name: Fps, rect: [0, 0, 300, 60], components: {zdLabel: {text: x}, zdFPSCounter: {updateInterval: 0.25}}}
- {name: Info, rect: [0, 100, 1200, 60], components: {zdLabel: {text: x}, DebugRenderInfo: {interval: 0.25}}}
)");
    Wait(0.3f);
    // Each frame is 1/64 s long.
    EXPECT_EQ(Get<zdLabel>("Fps").Text(), "64 FPS");
    EXPECT_EQ(Get<zdLabel>("Fps").Color(), Color32(0, 255, 0));
    EXPECT_THAT(Get<zdLabel>("Info").Text(), testing::MatchesRegex("Screen : [0-9]+x[0-9]+, DrawCalls: [0-9]+, "
                                                                   "Triangles: [0-9]+, Mem: [0-9]+MB, FPS: [0-9]+"));

    Clock::SetTimeScale(0);
    Wait(0.2f);
    // The time scale is global and has to be restored before the counter can go on.
    Clock::SetTimeScale(1);
    Wait(0.3f);
    EXPECT_EQ(Get<zdLabel>("Fps").Text(), "64 FPS") << "a pause counts no frames";
}
