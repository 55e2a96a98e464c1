/*
 * Checks a scroll panel with a linked scrollbar: clamping, dragging, scrolling to the focus,
 * automatic layout and a virtual list. The fixture gives a window 100 pixels high onto a page of
 * 200, with 5 pixels of scroll padding. Scrolling works by moving the child controls, so tests
 * read either the scroll position or a child's place. ItemTile serves the virtual list, where a
 * few tiles are filled again with other items as the list scrolls.
 */
#include "kit/controls/zdButton.h"
#include "kit/controls/zdLabel.h"
#include "kit/controls/zdPanel.h"
#include "kit/controls/zdScrollPanel.h"
#include "kit/controls/zdScrollbar.h"
#include "tests/kit/KitTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A tile that shows its item as the text of its label.
class ItemTile : public engine::Component, public IZDVirtualScrollingTile {
public:
    // Exposes the field under the name the screen text uses, so that "_label: ./Caption" can fill
    // it.
    static void Describe(engine::TypeBuilder<ItemTile>& type) { type.Field("_label", &ItemTile::_label); }
    int VirtualScrollItemIndex() const override { return index; }
    void SetVirtualScrollItemIndex(int value) override { index = value; }
    // Runs each time the tile is given an item, so the label must already be set by then.
    void OnScrollPanelItemVirtualize(const Value& item) override { _label->SetText(item.ToText()); }
    zdPanel* GetZdPanel() override { return GetObject().Find<zdPanel>(); }

private:
    Ref<zdLabel> _label;
    // Stays -1 until the panel assigns an item to the tile.
    int index = -1;
};

class ScrollPanelTest : public KitTest {
protected:
    ScrollPanelTest() {
        // The component type has to be known before a screen text names it.
        Register<ItemTile>();
        BuildScreen(R"(
- name: View
  rect: [100, 100, 400, 100]
  components: {zdScrollPanel: {scrollPadding: 5, autoReset: false, clipChildren: true, vertScroll: Bar}}
  children:
    - name: Page
      rect: [5, 5, 300, 200]
      components: {zdPanel: {}}
      children: [{name: Deep, rect: [0, 150, 100, 40], components: {zdButton: {text: Deep}}}]
)" + ScrollbarEntry({500, 100}));
        View().ScrollPositionChanged.Add(&Manager(), [log = log](zdControl&, Vec2 at) { log->push_back(at); });
        MoveMouse({1900, 1000});
    }

    static zdScrollPanel& View() { return Get<zdScrollPanel>("View"); }

    std::shared_ptr<std::vector<Vec2>> log = std::make_shared<std::vector<Vec2>>();
};

TEST_F(ScrollPanelTest, ScrollingMovesTheChildrenWithinTheContent) {
    // The content is 5 + 200 + 5 = 210 pixels high, less the window's 100, so the scroll ends at
    // 110.
    View().ScrollToBottom();
    EXPECT_EQ(View().ScrollPosition(), Vec2(0, 110));
    EXPECT_EQ(Control("Page").RelativePosition().y, 5 - 110);
    EXPECT_EQ(Get<zdScrollbar>("Bar").Value(), 110) << "the scrollbar follows";
    View().SetScrollPosition({0, -20});
    EXPECT_EQ(View().ScrollPosition(), Vec2(0, 0));
    // The position is already 0, 0 here, so one more entry shows that an unchanged write is
    // announced too.
    const std::size_t heard = log->size();
    View().SetScrollPosition({0, 0});
    EXPECT_EQ(log->size(), heard + 1) << "every write is announced, also one that changes nothing";

    Get<zdScrollbar>("Bar").SetValue(30);
    EXPECT_EQ(View().ScrollPosition(), Vec2(0, 30)) << "and the panel follows the scrollbar";
}

TEST_F(ScrollPanelTest, APointerDragScrollsOnceItHasMovedFarEnough) {
    View().SetWheelScrollDirection(zdControlOrientation::Vertical);
    MoveMouse({300, 180});
    PressMouse();
    // Three pixels are below the drag threshold and move nothing. The distance then counts from
    // this point, so going from 177 to 150 scrolls by 27, not by the full 30 since the press.
    MoveMouse({300, 177});
    EXPECT_EQ(View().ScrollPosition().y, 0);
    MoveMouse({300, 150});
    ReleaseMouse();
    EXPECT_NEAR(View().ScrollPosition().y, 27, 1) << "the pointer's whole way after the threshold";

    const float dragged = View().ScrollPosition().y;
    Get<zdScrollbar>("Bar").SetIncrementAmount(10);
    MoveMouse({300, 150});
    // A positive wheel delta scrolls back towards the top, here by the 10 set on the scrollbar.
    Input::PostMouseWheel(1);
    Frames();
    EXPECT_EQ(View().ScrollPosition().y, dragged - 10) << "by the scrollbar's step";
}

TEST_F(ScrollPanelTest, AFocusedDescendantIsScrolledIntoView) {
    // The target of 105 is short of the furthest scroll, 110, so simply jumping to the bottom
    // would fail this test.
    Control("Deep").Focus();
    Frames();
    // Its bottom edge, 195 pixels down the content, lands on the window's bottom edge, above the padding.
    EXPECT_EQ(View().ScrollPosition().y, 195 - 100 + 10);
}

TEST_F(ScrollPanelTest, HiddenChildrenGiveNoExtentAndAreNotMoved) {
    // With its only child hidden the panel has no content to measure, so even scrolling to the
    // bottom stays at 0.
    Control("Page").Hide();
    View().Reset();
    EXPECT_EQ(Control("Page").RelativePosition(), Vec3(5, 5, 0));
    View().ScrollToBottom();
    EXPECT_EQ(View().ScrollPosition(), Vec2(0, 0)) << "nothing lies beyond the window";
}

TEST_F(ScrollPanelTest, AnAutomaticLayoutWrapsIntoRows) {
    BuildScreen(R"(
- name: Grid
  rect: [0, 0, 100, 300]
  components: {zdScrollPanel: {autoLayout: true, wrapLayout: true}}
  children:
    - {name: A, rect: [0, 0, 40, 30], components: {zdPanel: {}}}
    - {name: B, rect: [0, 0, 40, 30], components: {zdPanel: {}}}
    - {name: C, rect: [0, 0, 40, 30], components: {zdPanel: {}}}
)");
    // The layout is given two frames to settle. A and B take 80 of the 100 pixels; C would end at
    // 120, so it starts a row at y 30.
    Frames(2);
    EXPECT_THAT(RectOf("A"), IsAbout(Rect{0, 0, 40, 30}));
    EXPECT_THAT(RectOf("B"), IsAbout(Rect{40, 0, 40, 30}));
    EXPECT_THAT(RectOf("C"), IsAbout(Rect{0, 30, 40, 30}));
}

TEST_F(ScrollPanelTest, AVirtualListShowsItsItemsInAFewRecycledTiles) {
    LogCapture log;
    BuildScreen(R"(
- name: Long
  rect: [0, 0, 400, 100]
  components: {zdScrollPanel: {flowDirection: Vertical}}
- name: Tile
  rect: [0, 0, 400, 30]
  components: {zdPanel: {}, ItemTile: {_label: ./Caption}}
  children: [{name: Caption, rect: [0, 0, 400, 30], components: {zdLabel: {}}}]
)");
    zdScrollPanel& list = Get<zdScrollPanel>("Long");
    std::vector<Value> items;
    for (int i = 0; i < 50; ++i) items.emplace_back("Day " + std::to_string(i + 1));
    // Without a tile to copy, the call logs an error and sets up nothing; the next call passes
    // one.
    list.Virtualize(items);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Virtual scrolling not enabled")));

    list.Virtualize(items, Control("Tile"));
    // This pointer is valid for the tests up to the reset below, after which the panel reports
    // null, so it must not be read past that point.
    const zdVirtualScrollData* data = list.GetVirtualScrollData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Tiles.size(), 5u) << "three fit the window, and two more";
    EXPECT_EQ(data->Tiles[0]->Find<zdLabel>("Caption")->Text(), "Day 1");

    // At 40 the first tile, 0 to 30, has left the window. It is filled with the sixth item and
    // placed last, but keeps its slot in Tiles, so "Day 6" is listed first.
    list.SetScrollPosition({0, 40});
    std::vector<std::string> shown;
    for (const auto& tile : data->Tiles) shown.push_back(tile->Find<zdLabel>("Caption")->Text());
    EXPECT_THAT(shown, ElementsAre("Day 6", "Day 2", "Day 3", "Day 4", "Day 5")) << "the first moved to the end";

    list.ResetVirtualScrollingData();
    EXPECT_FALSE(list.GetVirtualScrollData());
    EXPECT_NO_THROW(list.SetScrollPosition({0, 10}));

    // An empty list still creates the scroll data, so the dereference below holds.
    list.Virtualize({}, Control("Tile"));
    EXPECT_TRUE(list.GetVirtualScrollData()->Tiles.empty()) << "an empty list fills no tile";
}

}  // namespace
