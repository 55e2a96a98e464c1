/*
 * Renders small scenes into a window and judges them by the colours of chosen pixels and by the
 * renderer's counts. ShowFromAbove writes the one-unit block model, adds a camera that looks down,
 * builds the test's objects and runs a frame; a test then changes the scene and captures again. A
 * block at the origin covers pixels 75 to 125, from which the positions in the outline tests
 * follow. The trail test takes no picture and watches particle counts and the object's activity.
 */
#include <gmock/gmock.h>

#include "engine/content/Assets.h"
#include "engine/model/BlobShadow.h"
#include "engine/model/Outline.h"
#include "engine/model/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "tests/support/Pixels.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

constexpr Color32 SIGNAL{0xD9, 0x48, 0x2B};
constexpr Color32 BLUE{0, 0, 255};

class HouseDrawingTest : public WorldTest {
protected:
    /// Looks straight down on a white ground, at 50 pixels to the unit with the origin at (100, 100).
    void ShowFromAbove(const std::string& objects) {
        // The orthographic size is half the height of the view, so 4 units over 200 pixels give
        // the 50. A larger z lands on a larger y.
        OpenWindow(200, 200);
        WriteContent("models/block.yaml", "colors: {main: teal}\nparts: [{box: 1, base: 0, color: main}]");
        Build(R"(
- name: Camera
  position: [0, 10, 0]
  rotation: [90, 0, 0]
  components: {Camera: {orthographic: true, orthographicSize: 2, background: "#FFFFFF"}}
)" + objects);
        Frames();
    }

    // Captures the screen anew on each call and so sees a change made just before. Tests that read
    // many pixels of one state take a single Bitmap instead.
    static Color32 PixelAt(int x, int y) { return CaptureScreen().At(x, y); }
};

TEST_F(HouseDrawingTest, LightFallsInThreeFlatBands) {
    WriteContent("models/globe.yaml", "parts: [{sphere: 1.5, sides: 24, color: signal}]");
    ShowFromAbove("- {name: Globe, components: {ModelRenderer: {model: globe}}}");
    const Bitmap picture = CaptureScreen();
    std::vector<int> reds;
    // Walks diagonally from the middle to about 72 pixels out, just inside the sphere's rim at 75.
    // Dropping repeated neighbours leaves one entry for a band, so a blended border would show up
    // as a fourth.
    for (int step = 0; step < 52; ++step) reds.push_back(picture.At(100 + step, 100 + step).r);
    reds.erase(std::unique(reds.begin(), reds.end()), reds.end());
    EXPECT_THAT(reds, testing::ElementsAre(SIGNAL.r, testing::Lt(SIGNAL.r), testing::Lt(reds.at(1))));
}

TEST_F(HouseDrawingTest, AnOutlineRimsItsModelAndFadesOrGoesAtOnce) {
    ShowFromAbove(R"(
- name: Soup
  components: {Outline: {width: 60, edgeWidth: 0}}
  children: [{name: Model, components: {ModelRenderer: {model: block, paint: {main: signal}}}}])");
    Outline& outline = Get<Outline>("Soup");
    EXPECT_TRUE(outline.IsVisible());
    EXPECT_EQ(PixelAt(130, 100), WHITE32);

    outline.Show(ToColor(BLUE));
    EXPECT_EQ(PixelAt(120, 100), SIGNAL);
    EXPECT_EQ(PixelAt(131, 100), BLUE);

    outline.FadeOut();
    // The rim fades by getting narrower: partway through, 127 is still inside it and 131 no longer
    // is, while the blue stays pure.
    Wait(0.125f);
    EXPECT_EQ(PixelAt(127, 100), BLUE);
    EXPECT_EQ(PixelAt(131, 100), WHITE32);
    outline.HideAtOnce();
    EXPECT_EQ(PixelAt(127, 100), WHITE32);
}

TEST_F(HouseDrawingTest, AnEdgedOutlineKeepsItsLineInsideTheInkAndItsModelInsideBoth) {
    ShowFromAbove(R"(
- name: Soup
  components: {Outline: {on: true, color: "#0000FF", width: 30, edgeWidth: 30}}
  children: [{name: Model, components: {ModelRenderer: {model: block, paint: {main: signal}}}}])");
    // The block ends at 125. Line and edge are each 6 pixels wide, but a box swells from its corners, diagonally, so
    // that each band is about 4 pixels wide at the middle of a side.
    const Bitmap picture = CaptureScreen();
    EXPECT_EQ(picture.At(123, 100), SIGNAL);
    EXPECT_EQ(picture.At(127, 100), BLUE);
    EXPECT_EQ(picture.At(131, 100), (Color32{0x23, 0x30, 0x3B}));
    EXPECT_EQ(picture.At(135, 100), WHITE32);
    EXPECT_EQ(Service<Renderer>().Stats().drawCalls, 2);
}

TEST_F(HouseDrawingTest, ABatchDrawsFixedModelsTogetherAndSkipsThoseOutOfSight) {
    ShowFromAbove(R"(
- name: House
  position: [0.5, 0, 0]
  components: {StaticBatch: {}}
  children:
    - {name: A, components: {ModelRenderer: {model: block, fixed: true}}}
    - {name: B, position: [1, 0, 1], components: {ModelRenderer: {model: block, paint: {main: signal}, fixed: true}}}
    - {name: Far, position: [30, 0, 0], components: {ModelRenderer: {model: block, fixed: true}}}
    - {name: Loose, components: {ModelRenderer: {model: block, paint: {main: signal}}}})");
    GetObject("Loose").GetTransform().SetPosition({-1, 0, -1});
    Frames();
    // One draw for the batch and one for Loose. Far stands at x = 30.5, well beyond the view's
    // edge at 2, so three boxes of 12 triangles remain.
    EXPECT_EQ(Service<Renderer>().Stats().drawCalls, 2);
    EXPECT_EQ(Service<Renderer>().Stats().triangles, 3 * 12);
    // House's 0.5 and B's own offset put B at x = 1.5, z = 1, which is pixel (175, 150). Its paint
    // must survive the merging.
    EXPECT_EQ(PixelAt(175, 150), SIGNAL);
    EXPECT_EQ(PixelAt(50, 50), SIGNAL);
}

TEST_F(HouseDrawingTest, AShadowLiesUnderItsObjectAndShrinksWithItsFieldOfView) {
    ShowFromAbove("- {name: Shadow, position: [1, 3, 0], components: {BlobShadow: {size: 2}}}");
    // The object is at x = 1, pixel 150. Pixel 120 lies inside this shadow but outside the
    // narrower one below, whose middle stays dark.
    EXPECT_LT(PixelAt(120, 100).g, 220);
    EXPECT_EQ(PixelAt(95, 100), WHITE32);
    Get<BlobShadow>("Shadow").SetFieldOfView(45);
    EXPECT_EQ(PixelAt(120, 100), WHITE32);
    EXPECT_LT(PixelAt(150, 100).g, 220);
}

TEST_F(HouseDrawingTest, AnEffectPlaysWithItsChildrenAndClearsItselfAway) {
    ShowFromAbove(R"(
- name: Puff
  components: {ParticleEffect: {burst: 3, lifetime: 0.1, afterwards: Destroy}}
  children:
    - name: Flame
      components: {ParticleEffect: {model: particles/flame, colors: ["#0000FF"], burst: 1, spread: 0, lifetime: 1}})");
    // A Ref can still be asked once the effect has destroyed itself, where a plain pointer would
    // dangle.
    const Ref<ParticleEffect> puff = &Get<ParticleEffect>("Puff");
    Wait(0.5f);
    EXPECT_EQ(PixelAt(100, 100), WHITE32);
    puff->Play();
    Frames();
    EXPECT_EQ(puff->ParticleCount(), 3);
    // Puff's own particles last 0.1 seconds but the flame lasts 1, so the parent has to wait for
    // its child before it goes.
    Wait(0.5f);
    EXPECT_EQ(PixelAt(100, 100), BLUE);
    Wait(0.6f);
    EXPECT_FALSE(puff);
}

TEST_F(HouseDrawingTest, ATrailRunsUntilStoppedAndCanBeStartedAgain) {
    ParticleEffect& trail = *Assets::LoadTemplate("House/Effects/Trail")->Copy().Find<ParticleEffect>();
    // The second round starts from a trail that has switched itself off, which is why SetActive
    // comes before Play.
    for (int time = 0; time < 2; ++time) {
        trail.SetLoops(true);
        trail.GetObject().SetActive(true);
        trail.Play();
        Wait(2);
        EXPECT_GT(trail.ParticleCount(), 2);
        trail.Stop();
        Frames();
        EXPECT_TRUE(trail.GetObject().IsActive()) << "its dust has yet to settle";
        Wait(1);
        EXPECT_FALSE(trail.GetObject().IsActive());
    }
}

}  // namespace
