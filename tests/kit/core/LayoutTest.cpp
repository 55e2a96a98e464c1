/*
 * Builds small screens from YAML text, changes a size, a pivot or the window, and checks where the
 * controls end up. Changes go through a control or the manager, Frames() lets the layout catch up,
 * and RectOf reads a rectangle relative to the control's parent, with y running down from the
 * upper left. HitAt and GetScreenRect check the same places from the side of the window. The
 * margins test needs no screen and calls zdAnchorMargins directly.
 */
#include "engine/content/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "kit/core/control/zdAnchorMargins.h"
#include "tests/kit/KitTest.h"
#include "tests/kit/Swatch.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using LayoutTest = KitTest;

// The parent doubles from 300 by 100 to 600 by 200. The child's right edge at 81 leaves a margin
// of 219, so Right puts it at 600 - 219 - 51 = 330 and All makes it 351 wide. Proportional scales
// the edges instead: 81 becomes 162, and with Right alone the width stays, which gives 162 - 51 =
// 111.
TEST_F(LayoutTest, AnchorsFollowTheParentsSize) {
    const struct {
        const char* anchor;
        Rect expected;
    } cases[] = {
        {"[Top, Left]", {30, 20, 51, 40}},
        {"Top", {30, 20, 51, 40}},
        {"All", {30, 20, 351, 140}},
        {"[Bottom, Right]", {330, 120, 51, 40}},
        {"[CenterHorizontal, CenterVertical]", {274, 80, 51, 40}},
        {"[Proportional, All]", {60, 40, 102, 80}},
        {"[Proportional, Right, Top]", {111, 40, 51, 40}},
    };
    for (const char* pivot : {"TopLeft", "MiddleCenter", "BottomRight"}) {
        std::string scene = fmt::format(
            "- name: Parent\n  rect: [100, 100, 300, 100]\n  components: {{Swatch: {{pivot: {}}}}}\n  children:\n",
            pivot);
        for (const auto& c : cases) {
            scene +=
                fmt::format("  - {{name: C{}, rect: [30, 20, 51, 40], anchor: {}, components: {{Swatch: {{}}}}}}\n",
                            &c - cases, c.anchor);
        }
        BuildScreen(scene);
        Control("Parent").SetSize({600, 200});
        Frames();
        for (const auto& c : cases) {
            EXPECT_THAT(RectOf(fmt::format("C{}", &c - cases)), IsAbout(c.expected)) << c.anchor << " in " << pivot;
        }
        // The next pivot uses the same object names, so the old screen has to be gone before
        // another is built.
        GetObject("Screen").Destroy();
        Frames();
    }
}

TEST_F(LayoutTest, PlacesAndHitsHoldOnEveryScreenAndAcrossResizes) {
    Screen::SetSize(1024, 768);
    BuildScreen(R"(
- name: Corner
  rect: [1700, 900, 200, 100]
  anchor: [Bottom, Right]
  components: {Swatch: {pivot: MiddleCenter}}
  children: [{name: Inner, rect: [150, 50, 50, 50], components: {Swatch: {pivot: BottomRight}}}]
)");
    for (const Vec2& size : {Vec2(1024, 768), {1280, 720}, {2520, 1080}, {641, 481}}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        Screen::SetSize(size.x, size.y);
        // A window narrower than 16:9 needs a taller view to keep the full width in sight: 1024 by
        // 768 gives 16 / 9 * 0.75 = 1.33. A wider one, such as 2520 by 1080, stays at 1.
        Manager().RenderCamera()->SetOrthographicSize(std::max(1.0f, 16 / 9.0f * size.y / size.x));
        Frames();

        EXPECT_THAT(RectOf("Corner"), IsAbout(Rect{1700, 900, 200, 100}));
        // Inner's offset counts from Corner's upper left, 1700 + 150 and 900 + 50, although
        // Corner's pivot is its middle.
        EXPECT_THAT(Vec2(Control("Inner").GetAbsolutePosition()), IsAbout(Vec2(1850, 950)));
        EXPECT_EQ(HitAt({1705, 905}), "Corner");
        EXPECT_EQ(HitAt({1895, 995}), "Inner");
        EXPECT_EQ(HitAt({1905, 995}), "");
    }
}

// In a layout of 800 by 600, Bar has margins of 10 at the left, right and bottom. At 640 by 480
// the layout takes the window's size, so the width becomes 640 - 20 = 620 and the top 480 - 10 -
// 30 = 440.
TEST_F(LayoutTest, PixelPerfectScreenShrinksWithTheWindow) {
    Screen::SetSize(640, 480);
    BuildScreen("- {name: Bar, rect: [10, 560, 780, 30], anchor: [Left, Right, Bottom], components: {Swatch: {}}}",
                "fixedWidth: -1, fixedHeight: 600, pixelPerfectMode: true, overrideCamera: false");
    EXPECT_THAT(RectOf("Bar"), IsAbout(Rect{10, 440, 620, 30}));
    EXPECT_THAT(Control("Bar").GetScreenRect(), IsAbout(Rect{10, 440, 620, 30}));

    Screen::SetSize(1280, 720);
    Frames();
    EXPECT_EQ(Manager().GetScreenSize(), Vec2(800, 600));
    EXPECT_THAT(RectOf("Bar"), IsAbout(Rect{10, 560, 780, 30}));
    // The view grows by 720 / 600 = 1.2, so that a GUI pixel still covers one window pixel.
    EXPECT_FLOAT_EQ(Manager().RenderCamera()->OrthographicSize(), 1.2f);
    EXPECT_THAT(Manager().ScreenToGui({0, 0}), IsAbout(Vec2(0, 600)));
}

TEST_F(LayoutTest, ManagerPlacesAPerspectiveCameraToFitTheScreen) {
    BuildScreen("- {name: Full, rect: [0, 0, 1920, 1080], components: {Swatch: {}}}", "overrideCamera: false");
    Manager().RenderCamera()->SetIsOrthographic(false);
    // The pass that Invalidate asks for has to set this scale back to 1, or the control would not
    // fit the window.
    Manager().GetTransform().SetLocalScale({1, 3, 1});
    Manager().Invalidate();
    Frames();
    EXPECT_EQ(Manager().GetTransform().LocalScale(), Vec3(1));
    EXPECT_THAT(Control("Full").GetScreenRect(), IsAbout(Rect{0, 0, 1280, 720}));
}

// 101 differs from 100 by one pixel and is dropped. A maximum of 0 sets no limit, so 300 by 80 is
// cut to 50 in height alone, and 5 by 5 is raised to the minimum of 20 both ways.
TEST_F(LayoutTest, SizeRespectsItsLimitsAndIgnoresASinglePixel) {
    BuildScreen("- {name: A, rect: [0, 0, 100, 40], components: {Swatch: {minSize: 20, maxSize: [0, 50]}}}");
    for (const auto& [wanted, result] :
         {std::pair<Vec2, Vec2>{{101, 40}, {100, 40}}, {{300, 80}, {300, 50}}, {{5, 5}, {20, 20}}}) {
        Control("A").SetSize(wanted);
        EXPECT_EQ(Control("A").Size(), result);
    }
}

TEST_F(LayoutTest, ANewPivotMovesNothingOnTheScreen) {
    BuildScreen(R"(
- name: A
  rect: [100, 200, 100, 50]
  components: {Swatch: {}}
  children: [{name: B, rect: [10, 10, 20, 20], components: {Swatch: {}}}]
)");
    // Taken before the change, because a child's place hangs on its parent's pivot and must be
    // corrected when that pivot moves.
    const Rect before = Control("B").GetScreenRect();
    Control("A").SetPivot(zdPivotPoint::BottomRight);
    Frames();
    EXPECT_THAT(RectOf("A"), IsAbout(Rect{100, 200, 100, 50}));
    EXPECT_THAT(Control("B").GetScreenRect(), IsAbout(before));
}

TEST_F(LayoutTest, MovesToTheOriginAndWhileInactiveAreKept) {
    BuildScreen(R"(
- name: A
  rect: [100, 200, 100, 50]
  components: {Swatch: {}}
  children:
  - {name: B, rect: [10, 10, 20, 20], components: {Swatch: {}}}
  - {name: Late, active: false, rect: [10, 10, 20, 20], components: {Swatch: {}}}
)");
    Control("B").SetSwitchedOn(false);
    Control("B").SetSwitchedOn(true);
    Control("B").SetPosition(Vec3(0));
    // Late has not been active yet, so its move must outlast the first layout that activation
    // brings, which could otherwise restore the 10, 10 of the scene.
    Control("Late").SetRelativePosition({70, 25, 0});
    GetObject("Late").SetActive(true);
    Frames();
    EXPECT_THAT(RectOf("B"), IsAbout(Rect{0, 0, 20, 20}));
    EXPECT_THAT(RectOf("Late"), IsAbout(Rect{70, 25, 20, 20}));
}

// Suspensions are counted: after two of them, one resume leaves B at its old width even when
// frames pass. The second resume runs the layout at once, without a frame in between.
TEST_F(LayoutTest, ASuspendedLayoutRunsAtTheLastResume) {
    BuildScreen(R"(
- name: A
  rect: [0, 0, 100, 100]
  components: {Swatch: {}}
  children: [{name: B, rect: [0, 0, 100, 100], anchor: All, components: {Swatch: {}}}]
)");
    Control("A").SuspendLayout();
    Control("A").SuspendLayout();
    Control("A").SetWidth(200);
    Control("A").ResumeLayout();
    Frames();
    EXPECT_EQ(Control("B").Width(), 100);
    Control("A").ResumeLayout();
    EXPECT_NEAR(Control("B").Width(), 200, 0.01);
}

TEST(AnchorMargins, SurviveAParentWithoutWidth) {
    const zdAnchorStyle style = zdAnchorStyle::Proportional | zdAnchorStyle::All;
    zdAnchorMargins margins;
    margins.Record(style, {100, 0, 200, 10}, {400, 100});
    // A parent of width 0 gives no horizontal fractions, so the earlier ones stay: 100 / 400 and
    // 200 / 400 become 200 and 400 at a width of 800. The vertical place is taken anew, hence y =
    // 50.
    margins.Record(style, {0, 50, 0, 10}, {0, 100});
    EXPECT_THAT(margins.Place(style, {}, {800, 100}), IsAbout(Rect{200, 50, 400, 10}));
}

TEST_F(LayoutTest, HitPositionsAreInPixelsFromTheUpperLeft) {
    BuildScreen(R"(
- {name: A, rect: [100, 100, 200, 50], components: {Swatch: {pivot: MiddleCenter}}}
- {name: Line, rect: [100, 100, 200, 0], components: {Swatch: {}}}
)");
    // The ray passes 30 pixels left of A and 20 below its top. It still meets A's plane, so a
    // position is found; the overload with an output clamps x to 0, while the other returns the
    // distance 30.
    const Ray ray = Manager().RenderCamera()->RayThrough(ToScreen({70, 120}));
    Vec2 clamped;
    EXPECT_TRUE(Control("A").GetHitPosition(ray, clamped));
    EXPECT_THAT(clamped, IsAbout(Vec2(0, 20)));
    EXPECT_THAT(Control("A").GetHitPosition(ray), IsAbout(Vec2(30, 20)));
    EXPECT_THAT(Control("Line").GetHitPosition(ray), IsAbout(Vec2(30, 0)));

    // Once A clips, a point outside its rectangle counts as a miss, and both components come back
    // as ZD_NOWHERE.
    Control("A").SetClipChildren(true);
    EXPECT_FALSE(Control("A").HitTest(ray));
    EXPECT_EQ(Control("A").GetHitPosition(ray), Vec2(ZD_NOWHERE));
}

TEST_F(LayoutTest, ACopyOfATemplateSettlesIntoItsHost) {
    WriteContent("templates/Note.yaml", R"(
name: Note
rect: [1720, 40, 100, 60]
anchor: [Top, Right]
components: {Swatch: {}}
children: [{name: Pin, rect: [40, 0, 20, 20], components: {Swatch: {}}}]
)");
    BuildScreen("- {name: Board, rect: [0, 500, 500, 300], components: {Swatch: {pivot: MiddleCenter}}}");
    const Object& note = *Assets::LoadTemplate("Note");
    Manager().AddPrefab(note);
    Control("Board").AddPrefab(note);
    Frames(2);
    // The note keeps its right margin of 1920 - 1820 = 100 in the narrower board: 500 - 100 - 100
    // = 300.
    EXPECT_THAT(RectOf("Board/Note"), IsAbout(Rect{300, 40, 100, 60}));
    EXPECT_EQ(HitAt({1770, 50}), "Pin");
    EXPECT_EQ(HitAt({350, 550}), "Pin");
}

TEST_F(LayoutTest, AControlBelowAPlainObjectIsReported) {
    // Must exist before the screen is built, since the error is logged during the build.
    const LogCapture log;
    BuildScreen("- {name: Folder, children: [{name: A, rect: [0, 0, 9, 9], components: {Swatch: {}}}]}");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("controls.yaml:1: a control must be a direct child")));
}

}  // namespace
