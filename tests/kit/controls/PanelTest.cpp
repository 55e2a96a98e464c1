/*
 * Checks the panel and its flow layout: wrapping, clipping, reacting to changed children, fitting,
 * centring and the background mesh. Most layout tests build the same shelf with different layout
 * settings, then compare the children's relative positions. After a first PerformLayout the tests
 * change a property and read the new places directly, since the layout runs again by itself; a
 * newly added child needs a frame first.
 */
#include "engine/render/Camera.h"
#include "kit/controls/zdPanel.h"
#include "kit/controls/zdPanelFlowLayout.h"
#include "tests/kit/KitTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PanelTest : public KitTest {
protected:
    /// A shelf of boxes 50 pixels wide and 30 high on a panel 120 wide.
    void BuildShelf(std::string_view layout) {
        // The text passes through fmt::format, so literal braces are doubled; the innermost pair
        // is the slot for the layout settings. The boxes start at 500, 500, outside the panel, so
        // a place inside it must come from the layout.
        BuildScreen(fmt::format(R"(
- name: Shelf
  rect: [0, 0, 120, 300]
  components: {{zdPanel: {{}}, zdPanelFlowLayout: {{{}}}}}
  children:
    - {{name: A, rect: [500, 500, 50, 30], components: {{zdPanel: {{}}}}}}
    - {{name: B, rect: [500, 500, 50, 30], components: {{zdPanel: {{}}}}}}
    - {{name: C, rect: [500, 500, 50, 30], components: {{zdPanel: {{}}}}}}
)",
                                layout));
    }

    static zdPanelFlowLayout& Layout() { return Get<zdPanelFlowLayout>("Shelf"); }
    static std::vector<Vec2> Places() {
        std::vector<Vec2> places;
        for (const char* name : {"A", "B", "C"}) places.emplace_back(Control(name).RelativePosition());
        return places;
    }
};

// A box stays on the row while its far edge is at most the limit. With spacing 5, C would span 110
// to 160 on a panel 120 wide, so it wraps to y = 30 + 5.
TEST_F(PanelTest, TheFlowWrapsIntoRowsAndColumns) {
    BuildShelf("itemSpacing: [5, 5]");
    Layout().PerformLayout();
    EXPECT_THAT(Places(), ElementsAre(Vec2(0, 0), Vec2(55, 0), Vec2(0, 35)));

    Layout().SetItemSpacing({20, 5});
    EXPECT_THAT(Places(), ElementsAre(Vec2(0, 0), Vec2(70, 0), Vec2(0, 35))) << "120 exactly stays on the row";
    // B would now end at 50 + 21 + 50 = 121, one pixel too far, so each box gets its own row.
    Layout().SetItemSpacing({21, 5});
    EXPECT_THAT(Places(), ElementsAre(Vec2(0, 0), Vec2(0, 35), Vec2(0, 70)));

    Layout().SetMaxLayoutSize(200);
    EXPECT_THAT(Places(), ElementsAre(Vec2(0, 0), Vec2(71, 0), Vec2(142, 0)));

    Layout().SetDirection(zdControlOrientation::Vertical);
    // In columns the limit applies to the height: A and B end at 65, C would end at 100, so it
    // opens a second column at x = 50 + 21.
    Layout().SetMaxLayoutSize(70);
    EXPECT_THAT(Places(), ElementsAre(Vec2(0, 0), Vec2(0, 35), Vec2(71, 0)));
}

TEST_F(PanelTest, ClippedChildrenHideAndExcludedOnesStay) {
    BuildShelf("hideClippedControls: true");
    // An excluded child keeps its own place and takes no room in the flow, so C moves up to x 50,
    // right behind A.
    Layout().ExcludedControls().push_back(&Control("B"));
    Control("B").SetRelativePosition({300, 200, 0});
    Layout().PerformLayout();
    EXPECT_THAT(Places(), ElementsAre(Vec2(0, 0), Vec2(300, 200), Vec2(50, 0)));
    EXPECT_TRUE(Control("A").GetIsVisibleRaw());
    // C spans 50 to 100, so its right edge now meets the panel's edge exactly.
    Control("Shelf").SetWidth(100);
    EXPECT_FALSE(Control("C").GetIsVisibleRaw()) << "touching the inner edge is clipped";
}

TEST_F(PanelTest, TheLayoutFollowsChildrenThatChange) {
    BuildShelf("");
    Layout().PerformLayout();
    // 71 + 50 is 121, one more than the panel's width.
    Control("A").SetWidth(71);
    EXPECT_THAT(Places(), ElementsAre(Vec2(0, 0), Vec2(0, 30), Vec2(50, 30))) << "B no longer fits beside A";

    Object& extra = Object::Create("D", &GetObject("Shelf"));
    // D is 10 wide and starts where C ends, at 50 + 50, so it still fits on the second row.
    extra.Add<zdPanel>().SetSize({10, 10});
    Frames();
    EXPECT_EQ(extra.Find<zdPanel>()->RelativePosition(), Vec3(100, 30, 0));
}

TEST_F(PanelTest, AFlowWithoutAPanelSaysSoAndSwitchesOff) {
    // The capture must exist before the screen is built, because the error is logged during the
    // build.
    LogCapture log;
    BuildScreen("- {name: Loose, components: {zdPanelFlowLayout: {}}}");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("requires a zdPanel component")));
    EXPECT_FALSE(Get<zdPanelFlowLayout>("Loose").IsSwitchedOn());
}

TEST_F(PanelTest, FittingAndCentringMoveThePanelOrItsChildren) {
    BuildScreen(R"(
- name: Box
  rect: [0, 0, 400, 400]
  components: {zdPanel: {padding: {left: 10, right: 20, top: 30, bottom: 40}}}
  children: [{name: Tin, rect: [5, 5, 50, 50], components: {zdPanel: {}}}]
- {name: Sized, components: {zdPanel: {}}}
)");
    zdPanel& box = Get<zdPanel>("Box");
    // Centring ignores the padding: (400 - 50) / 2 = 175 on both axes. Fitting adds the right and
    // bottom padding to the child's far edge: 5 + 50 + 20 = 75 wide and 5 + 50 + 40 = 95 high.
    box.CenterChildControls();
    EXPECT_EQ(Control("Tin").RelativePosition(), Vec3(175, 175, 0));
    Control("Tin").SetRelativePosition({5, 5, 0});
    box.FitToContents();
    EXPECT_EQ(box.Size(), Vec2(75, 95));

    // A panel authored without a rect takes half the camera's pixel size.
    const Camera& camera = *Control("Sized").GetCamera();
    EXPECT_EQ(Control("Sized").Size(), Vec2(camera.PixelWidth() / 2, camera.PixelHeight() / 2));
}

TEST_F(PanelTest, ABorderedBackgroundIsNineQuadsAndAPlainOneIsOne) {
    OpenWindow(480, 270);
    BuildScreen(R"(
- {name: Framed, rect: [0, 0, 400, 400], components: {zdPanel: {backgroundSprite: panel}}}
- {name: Plain, rect: [500, 0, 100, 100], components: {zdPanel: {backgroundSprite: slider_thumb}}}
- {name: Empty, rect: [700, 0, 100, 100], components: {zdPanel: {backgroundSprite: no_such_sprite}}}
)");
    struct Case {
        const char* name;
        int quads;
    };
    for (const auto& [name, quads] : {Case{"Framed", 9}, Case{"Plain", 1}, Case{"Empty", 0}}) {
        const zdRenderData* buffer = Control(name).Render();
        // An unknown sprite still yields a buffer, just one without triangles. A quad is two
        // triangles, hence six indices.
        ASSERT_TRUE(buffer);
        EXPECT_EQ(buffer->Triangles.Count(), 6 * quads) << name;
    }
}

}  // namespace
