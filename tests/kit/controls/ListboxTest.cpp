/*
 * Drives a list of ten rows and its linked scrollbar by setter calls, pointer, wheel and touch,
 * then checks selection, scrolling and drawn geometry. The fixture builds the screen and hooks
 * both list events into one log, so a test can also read which event came first. Positions are
 * screen pixels: the list spans y 100 to 200 and a row is 25 high, so a press at y hits row (y -
 * 100 + scroll) / 25, rounded down.
 */
#include "kit/controls/zdListbox.h"
#include "kit/controls/zdScrollbar.h"
#include "tests/kit/KitTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ListboxTest : public KitTest {
protected:
    ListboxTest() {
        BuildScreen(R"(
- name: Supplies
  rect: [100, 100, 600, 100]
  components:
    zdListbox:
      items: [Soup, Water, Axe, Radio, Map, Gas mask, Torch, Pills, Cards, Rope]
      itemHighlight: white
      itemHover: white
      scrollbar: Bar
)" + ScrollbarEntry({700, 100}));
        // The handler copies the shared_ptr, so the vector lives as long as the handler does.
        // Selections are logged as the index and clicks as 100 plus the index, which keeps the two
        // apart in one log.
        List().SelectedIndexChanged.Add(&Manager(), [log = log](zdControl&, int index) { log->push_back(index); });
        List().ItemClicked.Add(&Manager(), [log = log](zdControl&, int index) { log->push_back(100 + index); });
        MoveMouse({1900, 1000});
    }

    static zdListbox& List() { return Get<zdListbox>("Supplies"); }

    std::shared_ptr<std::vector<int>> log = std::make_shared<std::vector<int>>();
};

TEST_F(ListboxTest, TheSelectionScrollsIntoViewAndStaysInTheRows) {
    // Ten rows of 25 make 250 pixels, less the 100 in view, so 150 is the furthest scroll. Row 7
    // ends at 200 and needs a scroll of 100 to show whole; row 1 starts at 25, so scrolling back
    // stops there.
    List().SetScrollPosition(1000);
    EXPECT_EQ(List().ScrollPosition(), 150);
    List().SetScrollPosition(0);
    List().SetSelectedIndex(7);
    EXPECT_EQ(List().ScrollPosition(), 100);
    List().SetSelectedIndex(1);
    EXPECT_EQ(List().ScrollPosition(), 25);
    // Selecting row 1 again logs nothing. 99 is held at the last row, 9, and -5 becomes -1, which
    // means no selection.
    List().SetSelectedIndex(1);
    List().SetSelectedIndex(99);
    List().SetSelectedIndex(-5);
    EXPECT_THAT(*log, ElementsAre(7, 1, 9, -1));

    ASSERT_TRUE(List().RenderMultiple());
    List().SetSelectedValue("Axe");
    EXPECT_EQ(List().SelectedIndex(), 2);
    EXPECT_TRUE(List().IsInvalid()) << "the highlight moves at once";
    EXPECT_EQ(List().ScrollPosition(), 0) << "quietly, where clearing the selection left it";

    List().SetItems({"Soup", "Water", "Axe"});
    EXPECT_EQ(List().ScrollPosition(), 0);
    List().SetScrollPosition(40);
    EXPECT_EQ(List().ScrollPosition(), 0) << "three rows fit";
}

TEST_F(ListboxTest, APressSelectsTheRowAndTheWheelScrollsByRows) {
    // 60 pixels down the list lies in row 2, which spans 50 to 75. The selection is announced
    // before the click.
    ClickAt({300, 160});
    EXPECT_EQ(List().SelectedIndex(), 2);
    EXPECT_THAT(*log, ElementsAre(2, 102));

    MoveMouse({300, 150});
    Input::PostMouseWheel(-2);
    Frames();
    EXPECT_EQ(List().ScrollPosition(), 50) << "two rows";
    Frames();
    EXPECT_EQ(Get<zdScrollbar>("Bar").Value(), 50) << "the scrollbar follows";

    Get<zdScrollbar>("Bar").SetValue(75);
    EXPECT_EQ(List().ScrollPosition(), 75) << "and the list follows the scrollbar";
}

TEST_F(ListboxTest, ATapSelectsButADragScrolls) {
    // Eleven pixels of travel still count as a tap, and both ends lie in row 0. The second gesture
    // covers 40 pixels and scrolls instead.
    FingerDown({300, 110});
    MoveFinger({300, 121});
    FingerUp();
    EXPECT_EQ(List().SelectedIndex(), 0);

    Wait(0.6f);
    FingerDown({300, 180});
    MoveFinger({300, 160});
    MoveFinger({300, 140});
    FingerUp();
    EXPECT_EQ(List().SelectedIndex(), 0) << "a scroll selects nothing";
    EXPECT_GT(List().ScrollPosition(), 0);
}

TEST_F(ListboxTest, AGlidingHoverHighlightKeepsMovingUntilItArrives) {
    OpenWindow(480, 270);
    List().SetAnimateHover(true);
    MoveMouse({300, 110});
    Frames(10);
    MoveMouse({300, 190});
    EXPECT_TRUE(List().IsInvalid()) << "on its way after the first step";
    Frames(20);
    EXPECT_FALSE(List().IsInvalid()) << "and still once it is there";
}

TEST_F(ListboxTest, RowsOutsideTheListAreClippedToItsEdges) {
    OpenWindow(480, 270);
    List().SetSelectedIndex(5);
    // 60 is no multiple of 25, so row 2 (50 to 75) is cut by the top edge and row 6 (150 to 175)
    // by the bottom edge at 160.
    List().SetScrollPosition(60);
    const zdList<zdRenderData*>* buffers = List().RenderMultiple();
    ASSERT_TRUE(buffers);
    // World y grows upwards, so corner 0 gives the upper limit and corner 2 the lower. Vertices
    // are local to their buffer and need its transform before the comparison.
    const float top = List().GetCorners()[0].y, bottom = List().GetCorners()[2].y;
    for (const zdRenderData* buffer : *buffers) {
        for (const Vec3& vertex : buffer->Vertices) {
            const Vec3 world = buffer->Transform * Vec4(vertex, 1);
            EXPECT_LE(world.y, top + 1e-4f);
            EXPECT_GE(world.y, bottom - 1e-4f);
        }
    }
}

}  // namespace
