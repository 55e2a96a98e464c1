/*
 * Tests canvases from layout down to pixels. BuildCanvas takes authored YAML whose rectangles are
 * measured from the upper left of a 400 by 200 canvas, and AreaOf answers in screen pixels from
 * the same corner. Captured bitmaps, InkBox and posted fingers count from the lower left instead,
 * so a rectangle at y 100 lies in the half of the screen where captured y is below 100. Tests that
 * look at pixels open a window first, while the layout tests need none. The last test drives a
 * painter directly and counts memory allocations.
 */
#include "engine/content/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/controls/UiToggle.h"
#include "engine/ui/text/TextOverlay.h"
#include "engine/ui/text/UiText.h"
#include "tests/engine/ui/UiTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "tools/allocations/Allocations.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Canvases : public UiTest {
protected:
    /// The atlas "Test": `frame` and `frame_pressed` are 16 pixels square, with a red or a blue rim of 4 around green.
    void WriteAtlas() {
        Bitmap atlas(32, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x) {
                // The smallest distance to one of the four edges of the pixel's own sprite; 0 to 3
                // is rim. The remainder by 16 makes both halves of the atlas the same shape.
                const bool isRim = std::min({x % 16, 15 - x % 16, y, 15 - y}) < 4;
                atlas.Set(x, y, !isRim ? Color32{0, 255, 0} : x < 16 ? Color32{255, 0, 0} : Color32{0, 0, 255});
            }
        }
        // The sprite borders are 5 wide, so they take in the rim of 4 and one green pixel.
        content.Write("atlases/Test.sheet", "digest\n0 0 16 16 5 5 5 5 frame\n16 0 16 16 5 5 5 5 frame_pressed\n");
        ASSERT_TRUE(atlas.WritePng(content.Path() / "atlases/Test.png"));
        WriteContent("readme.txt", "");
    }

    /// The box around the pixels that are mostly of this channel, from the lower left.
    static Rect InkBox(const Bitmap& screen, std::uint8_t Color32::*channel) {
        // The box starts inside out, so the first matching pixel sets both corners.
        Vec2 min(UNLIMITED), max(0);
        for (int y = 0; y < screen.Height(); ++y) {
            for (int x = 0; x < screen.Width(); ++x) {
                if (screen.At(x, y).*channel < 128) continue;
                min = glm::min(min, Vec2(x, y));
                // A pixel covers the square up to its next neighbour, so a single one gives a box
                // of size 1, not 0.
                max = glm::max(max, Vec2(x + 1, y + 1));
            }
        }
        // A match makes max.x at least 1, so zero means that no pixel matched.
        return max.x > 0 ? Rect::Between(min, max) : Rect{};
    }
};

TEST_F(Canvases, RectanglesKeepToTheirAnchorsOnOtherScreens) {
    BuildCanvas(R"(
        {name: Middle, rect: [150, 50, 100, 40], pivot: [0, 1], children: [{name: Inner, rect: [10, 10, 20, 20]}]},
        {name: Corner, rect: [350, 10, 40, 20], anchor: TopRight},
        {name: Bar, rect: [10, 170, 380, 20], anchor: StretchBottom, children: [{name: Filling}]})");
    EXPECT_EQ(AreaOf("Inner"), Vec4(160, 60, 20, 20));
    // The default pivot is the middle, here (370, 20), and the offset is taken from the upper
    // right corner (400, 0) with y pointing up.
    EXPECT_EQ(Get<UiRect>("Corner").AnchoredPosition(), Vec2(-30, -20));

    // This screen is 2.5 times as wide and 2 times as high as the canvas. The scale follows the
    // height, so Middle starts at 500 + (150 - 200) * 2 = 400.
    Screen::SetSize(1000, 400);
    EXPECT_EQ(AreaOf("Middle"), Vec4(400, 100, 200, 80));
    EXPECT_EQ(AreaOf("Corner"), Vec4(900, 20, 80, 40));
    EXPECT_EQ(AreaOf("Filling"), Vec4(20, 340, 960, 40));
    // Sizes are in canvas units: 960 pixels at a scale of 2.
    EXPECT_EQ(Get<UiRect>("Bar").Size(), Vec2(480, 20));

    // A match of 0 follows the width alone, 1000 / 400.
    Get<Canvas>("Screen").SetMatch(0);
    EXPECT_FLOAT_EQ(Get<Canvas>("Screen").Scale(), 2.5f);
}

TEST_F(Canvases, TransformsTurnAndMirrorAboutThePivot) {
    BuildCanvas(R"({name: Dial, rect: [150, 50, 100, 100], children: [{name: Tip, rect: [60, 0, 10, 20]}]})");
    GetObject("Dial").GetTransform().SetLocalAngles({0, 0, -90});
    // The middle of Tip lies 15 right of and 40 above the middle of Dial at (200, 100). A quarter
    // turn clockwise makes that 40 right and 15 below, with width and height exchanged.
    EXPECT_EQ(AreaOf("Tip"), Vec4(230, 110, 20, 10)) << "a negative angle is clockwise";
    // Half turns about x and z together cancel out in y and leave a mirror image from left to
    // right.
    GetObject("Dial").GetTransform().SetLocalAngles({180, 0, 180});
    EXPECT_EQ(AreaOf("Tip"), Vec4(180, 50, 10, 20));
}

TEST_F(Canvases, LayoutsArrangeTheActiveChildren) {
    // The last brace closes the object that this text is appended to, so the callers leave theirs
    // open.
    const std::string children =
        R"(children: [{name: A, rect: [0, 0, 40, 20]}, {name: Off, rect: [0, 0, 9, 9], active: false},
                                               {name: B, rect: [0, 0, 50, 10]}, {name: C, rect: [0, 0, 40, 20]}]})";
    BuildCanvas(
        "{name: Column, rect: [0, 0, 100, 0], pivot: [0, 1], "
        "components: {UiLayout: {spacing: 5, padding: 2, fitsHeight: true}}, " +
        children + ", {name: Row, rect: [200, 0, 200, 40], components: {UiLayout: {kind: Row, align: Right}}, " +
        children + ", {name: Grid, rect: [0, 100, 100, 100], components: {UiLayout: {kind: Grid, spacing: 10}}, " +
        children);
    // The height is 20 + 10 + 20 for the active children, two gaps of 5 and a padding of 2 at
    // either end. The pivot at the top keeps the upper edge in place as the column grows.
    EXPECT_EQ(AreaOf("Column"), Vec4(0, 0, 100, 64));
    EXPECT_EQ(AreaOf("Column/C"), Vec4(2, 42, 40, 20));
    // The children are 130 wide together, so the row starts at 400 - 130 = 270 and B follows after
    // the 40 of A. It is centred in the height of 40.
    EXPECT_EQ(AreaOf("Row/B"), Vec4(310, 15, 50, 10));
    // A, the gap and B fill the width of 100 exactly, which still counts as fitting. C goes to the
    // next line, below the taller A and another gap.
    EXPECT_EQ(AreaOf("Grid/B"), Vec4(50, 100, 50, 10));
    EXPECT_EQ(AreaOf("Grid/C"), Vec4(0, 130, 40, 20));
}

TEST_F(Canvases, BordersDoNotStretchAndAPressedButtonSwapsItsSprite) {
    OpenWindow(400, 200);
    WriteAtlas();
    BuildCanvas(R"(
        {name: Wide, rect: [0, 100, 200, 100], components: {UiImage: {atlas: Test, sprite: frame}, UiButton: {}}},
        {name: Kept, rect: [200, 100, 200, 100], components: {UiImage: {atlas: Test, sprite: frame, keepAspect: true}}})");
    const Bitmap screen = CaptureScreen();
    // The rim keeps its 4 pixels on an image 200 wide. Stretched along with the picture it would
    // be 50 wide, and the next spot, at 6, would be red.
    EXPECT_THAT(screen.At(2, 50), IsRgb(255, 0, 0));
    EXPECT_THAT(screen.At(6, 50), IsRgb(0, 255, 0));
    // The square picture is 100 wide in the middle of its 200, from 250 to 350. It is scaled as a
    // whole, so its rim is 25 wide and covers 265.
    EXPECT_THAT(screen.At(245, 50), IsRgb(0, 0, 0));
    EXPECT_THAT(screen.At(265, 50), IsRgb(255, 0, 0));
    // Both images use the same atlas and have to share a draw call.
    EXPECT_EQ(Service<Renderer>().Stats().drawCalls, 1);

    Input::PostFingerDown(0, {50, 50});
    // An unknown sprite name leaves the image undrawn instead of showing the previous sprite.
    Get<UiImage>("Kept").SetSpriteName("unknown");
    Frames();
    EXPECT_THAT(CaptureScreen().At(2, 50), IsRgb(0, 0, 255));
    EXPECT_THAT(CaptureScreen().At(265, 50), IsRgb(0, 0, 0));
}

TEST_F(Canvases, ARadialFillSweepsFromTheTopEitherWayRound) {
    OpenWindow(400, 200);
    BuildCanvas(R"({name: Clockwise, rect: [0, 0, 200, 200], components: {UiImage: {fill: Clockwise}}},
        {name: Anticlockwise, rect: [200, 0, 200, 200], components: {UiImage: {fill: Anticlockwise}}})");
    // Spots on the left dial in the order that a clockwise sweep meets them: just past the top, the upper right, lower
    // right and lower left corners, and just short of the top again. The right dial's sweep meets them mirrored.
    const glm::ivec2 spots[] = {{110, 190}, {197, 197}, {197, 3}, {3, 3}, {90, 190}};
    // A spot is lit once the sweep has passed its angle: the corners lie at 0.125, 0.375, 0.625
    // and 0.875 of a turn, so 0.3 reaches two spots. Amounts below 0 and above 1 act as empty and
    // full.
    const std::pair<float, std::string> cases[] = {{-1, "-----"},   {0.06f, "#----"}, {0.3f, "##---"},
                                                   {0.5f, "###--"}, {0.7f, "####-"},  {2, "#####"}};
    for (const auto& [amount, expected] : cases) {
        Get<UiImage>("Clockwise").SetFillAmount(amount);
        Get<UiImage>("Anticlockwise").SetFillAmount(amount);
        const Bitmap screen = CaptureScreen();
        std::string clockwise, anticlockwise;
        for (const glm::ivec2& spot : spots) {
            clockwise += screen.At(spot.x, spot.y).r > 0 ? '#' : '-';
            // The right dial's middle is at 300, so the mirror image of x is 400 - x.
            anticlockwise += screen.At(400 - spot.x, spot.y).r > 0 ? '#' : '-';
        }
        EXPECT_EQ(clockwise, expected) << "clockwise " << amount;
        EXPECT_EQ(anticlockwise, expected) << "anticlockwise " << amount;
    }
}

TEST_F(Canvases, AScrollViewClipsAndDepthStacksCanvasesWithCameras) {
    OpenWindow(400, 200);
    BuildCanvas(R"({name: View, rect: [100, 50, 100, 100], components: {UiScrollView: {content: Tall}}, children: [
        {name: Tall, rect: [-20, 0, 300, 500], rotation: [0, 0, 5], scale: 2, components: {UiImage: {color: "#FF0000"}}}]})");
    Camera& camera = Object::Create("Camera").Add<Camera>();
    // The content is turned, enlarged and larger than the view on all sides, so the box of red
    // pixels is exactly the clip.
    EXPECT_EQ(InkBox(CaptureScreen(), &Color32::r), (Rect{100, 50, 100, 100}));
    // With a greater depth the camera draws after the canvas and covers it; at its own default
    // depth it drew before.
    camera.SetDepth(Canvas::DEFAULT_DEPTH + 1);
    EXPECT_EQ(InkBox(CaptureScreen(), &Color32::r), Rect{});
}

TEST_F(Canvases, TheIrisClosesCompletelyAndOpensPastTheCorners) {
    OpenWindow(400, 200);
    BuildCanvas(R"({name: Scene, components: {UiImage: {}}}, {name: Iris, components: {UiImage: {color: "#000000"}}})");
    const auto iris = std::make_shared<Material>(Shader::Find("Iris"));
    iris->SetFloat("_Shape", 100);
    Get<UiImage>("Iris").SetMaterial(iris);
    Get<UiImage>("Iris").SetKeepsAspect(true);
    // With no radius set, the black image must cover the white one without a gap.
    EXPECT_EQ(InkBox(CaptureScreen(), &Color32::r), Rect{});

    iris->SetFloat("_Radius", 0.25f);
    const Rect hole = InkBox(CaptureScreen(), &Color32::r);
    EXPECT_EQ(hole.Center(), Vec2(200, 100));
    // The radius of 56 pixels is a quarter of the 223.6 from the middle of the screen to a corner,
    // so a radius of 1 reaches the corners.
    EXPECT_EQ(hole.Size(), Vec2(112, 112));

    iris->SetFloat("_Radius", 1);
    EXPECT_THAT(CaptureScreen().At(0, 0), IsRgb(255, 255, 255));
}

TEST_F(Canvases, TextIsCentredColouredByMarkupAndSurvivesAFontRebuild) {
    OpenWindow(400, 200);
    BuildCanvas(
        R"({name: Label, components: {UiText: {text: "HH<color=red>HH</color>", color: "#00FF00", fontSize: 60}}},
                   {name: Huge, components: {UiText: {color: "#0000FF", fontSize: 500, align: Left, wraps: false}},
                    rect: [0, 199, 400, 600]})");
    const Bitmap screen = CaptureScreen();
    const Rect green = InkBox(screen, &Color32::g), red = InkBox(screen, &Color32::r);
    EXPECT_NEAR(green.Center().y, 100, 1.5f);
    // The two halves are equally wide, so in centred text the outer edges lie equally far from x =
    // 200.
    EXPECT_NEAR(200 - green.x, red.Max().x - 200, 2);
    EXPECT_LT(green.Max().x, red.x);

    Get<UiText>("Huge").SetAlign(Alignment::TopLeft);
    // Large new letters force the font to rebuild its glyphs while Label stays unchanged. The text
    // is blue and begins at the lowest pixel row, so it does not disturb the green box.
    Get<UiText>("Huge").SetText("ABCDEFGHIJKLMNOP");
    EXPECT_EQ(InkBox(CaptureScreen(), &Color32::g), green);
    // Shows that a rebuild really took place; without one the comparison above would prove
    // nothing.
    EXPECT_GT(Font::Default()->Generation(), 0);
}

TEST_F(Canvases, TheOverlayLastsOneFrame) {
    OpenWindow(400, 200);
    Service<TextOverlay>().Show("60 fps", {300, 0, 100, 30}, 20);
    const Rect ink = InkBox(CaptureScreen(), &Color32::r);
    EXPECT_NEAR(ink.x, 300, 3);
    // The overlay's rectangle is measured from the top, so its 30 pixels lie above 170 here.
    EXPECT_GT(ink.y, 170);
    Frames();
    EXPECT_EQ(InkBox(CaptureScreen(), &Color32::r), Rect{});
}

// Expected widths follow from the box of 60: ten Latin letters fit exactly, and spaces at a break
// are not counted. A hyphen permits a break, known tags take no width and an unknown tag is shown
// as text. The Japanese full stop may not begin a line, so it takes the character before it along
// and leaves 50.
TEST_F(Canvases, LinesBreakWhereAReaderExpects) {
    // At size 10 a Latin letter of this font is 6 wide and a Japanese one 10.
    const struct {
        std::string_view text;
        int lines;
        float width;
        bool overflows;
    } cases[] = {
        {"12345 1234", 1, 60, false},     {"12345 12345", 2, 30, false},
        {"1234567890   1", 2, 60, false}, {"well-stocked", 2, 42, false},
        {"a\n\nb", 3, 6, false},          {"<b>12345</b> <color=#123456>1234</color>", 1, 60, false},
        {"a <u> b", 1, 42, false},        {"123456789012", 2, 60, true},
        {"あいうえおかき", 2, 60, false}, {"あいうえおか。", 2, 50, false},
        {"1\n2\n3\n4", 4, 6, true},
    };
    // Equal smallest and largest sizes rule out shrinking, so text that does not fit has to wrap
    // or overflow.
    const TextStyle style{.font = Assets::Load<Font>("Journal"), .smallestSize = 10, .largestSize = 10};
    // One layout serves all rows, so nothing of an earlier text may linger in it.
    TextLayout layout;
    for (const auto& [text, lines, width, overflows] : cases) {
        layout.Update(text, style, {0, 0, 60, 40});
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_NEAR(layout.Extent().width, width, 0.2f) << text;
        // Overflow means too high, as with four lines in 40, or a word that had to be broken.
        EXPECT_EQ(layout.Overflows(), overflows) << text;
    }
}

TEST_F(Canvases, BestFitShrinksAndOnlyVisibleTextIsReported) {
    BuildCanvas(R"({name: Label, rect: [0, 0, 120, 40], components: {
        UiText: {text: <b>Yes</b>, font: Journal, fontSize: 35, minFontSize: 8, bestFit: true}}})");
    UiText& label = Get<UiText>("Label");
    EXPECT_EQ(label.FittedFontSize(), 35);
    // The reported text has its markup removed.
    EXPECT_EQ(label.GetShownText()->text, "Yes");
    label.SetText("Larkhollow");
    // Ten letters of 0.6 times the size fill the width of 120 at size 20.
    EXPECT_EQ(label.FittedFontSize(), 20) << "a word is shrunk, not broken";
    EXPECT_FALSE(label.GetShownText()->overflows);

    label.SetAlpha(0);
    EXPECT_FALSE(label.GetShownText());
    label.SetAlpha(1);
    label.GetRect().SetAnchoredPosition({-900, 0});
    EXPECT_FALSE(label.GetShownText());
}

TEST_F(Canvases, AuthoringFaultsAreNamedWithTheirLine) {
    WriteAtlas();
    LogCapture log;
    BuildCanvas(R"({name: A, rect: [0, 0, 1, 1], components: {UiImage: {atlas: Test, sprite: fram}}},
                   {name: B, components: {UiButton: {onClick: [{target: A, call: Explode}]}}})");
    // The faults are logged in document order and loading goes on past the first. Line numbers
    // count from the opening of the raw string.
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("test.yaml:1"), HasSubstr("fram")),
                                        AllOf(HasSubstr("test.yaml:2"), HasSubstr("Explode"))));
}

TEST_F(Canvases, TheGalleryDrawsAndAnswersATapAtTheDefaultSize) {
    OpenWindow();
    LoadScene("ui_gallery");
    Frames();
    EXPECT_THAT(CaptureScreen().At(560, 200), IsRgb(0xF2, 0xE8, 0xD0)) << "the panel's paper";
    // A button that cannot be tapped at the moment has no tap area.
    EXPECT_FALSE(Get<UiButton>("Resume").GetTapArea());
    Tap(Get<UiButton>("Start").GetTapArea().value().Center());
    EXPECT_TRUE(Get<UiToggle>("Switch").IsOn());
}

}  // namespace

TEST_F(Canvases, APainterAsksForMemoryOnlyWhenItsMeshMust) {
    // A screen of 44 squares, then as many corners as its mesh has kept room for: shapes that come into sight, or that
    // the clip cuts into more corners, as the watch is as it swells at its warning, take no more memory than that.
    Screen::SetSize(400, 200);
    UiPainter painter;
    DrawList list;
    const UiPlacement placement{.local = {0, 0, 400, 200}, .clip = {0, 0, 400, 200}};
    const auto paint = [&painter, &list, &placement](int squares) {
        painter.PaintFrame([&painter, &placement, squares] {
            painter.Use(nullptr, nullptr);
            for (int i = 0; i < squares; ++i) {
                painter.Quad(placement, {static_cast<float>(i), 0, 1, 1}, {0, 0, 1, 1}, WHITE32);
            }
        });
        painter.Submit(list);
    };
    // The first paint lets the painter and the list take their initial memory before anything is
    // counted.
    paint(44);
    // The reference is read again after the second paint, so the painter has to refill this mesh
    // rather than replace it.
    const Mesh& mesh = *list.Draws()[0].mesh;
    const int squares = static_cast<int>(mesh.VertexRoom() / 4);
    // Makes sure that the second paint is clearly larger than the first; otherwise it would show
    // nothing about spare room.
    ASSERT_GT(squares, 64);
    const std::int64_t before = AllocationCount();
    paint(squares);
    EXPECT_EQ(AllocationCount() - before, 0) << squares << " squares";
    EXPECT_EQ(mesh.VertexCount(), squares * 4);
}
