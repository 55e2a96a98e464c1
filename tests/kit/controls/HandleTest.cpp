/*
 * Drags the handles of a small window with the mouse and compares the window's rectangle before
 * and after. One handle moves the window, the others change its size within its smallest and
 * largest limits. The handles travel with the window, so their centres are read again before each
 * new drag.
 */
#include "kit/controls/zdDragHandle.h"
#include "kit/controls/zdPanel.h"
#include "kit/controls/zdResizeHandle.h"
#include "tests/kit/KitTest.h"

using namespace engine;

namespace {

class HandleTest : public KitTest {
protected:
    HandleTest() {
        BuildScreen(R"(
- name: Window
  rect: [400, 300, 300, 200]
  components: {zdPanel: {backgroundSprite: panel, minSize: [100, 50]}}
  children:
    - {name: Title, components: {zdDragHandle: {}}}
    - {name: Grip, components: {zdResizeHandle: {}}}
    - {name: LeftGrip, rect: [0, 80, 20, 40], components: {zdResizeHandle: {edges: Left}}}
)");
        MoveMouse({1900, 1000});
    }

    // The stop halfway makes the handle process two moves in one drag, so the result must not
    // depend on a single jump.
    void DragBetween(Vec2 from, Vec2 to) {
        MoveMouse(from);
        PressMouse();
        MoveMouse((from + to) / 2.0f);
        MoveMouse(to);
        ReleaseMouse();
    }
};

TEST_F(HandleTest, HandlesWithoutASizeFindTheirPlaceOnTheirParent) {
    // The title takes the full width and a height of 30. The grip is 25 by 25 in the lower right
    // corner: 300 - 25 = 275 and 200 - 25 = 175.
    EXPECT_THAT(RectOf("Title"), IsAbout(Rect{0, 0, 300, 30}));
    EXPECT_THAT(RectOf("Grip"), IsAbout(Rect{275, 175, 25, 25}));
}

TEST_F(HandleTest, TheTitleDragsTheWindow) {
    DragBetween(CenterOf("Title"), CenterOf("Title") + Vec2(150, 100));
    EXPECT_THAT(RectOf("Window"), IsAbout(Rect{550, 400, 300, 200}));
}

TEST_F(HandleTest, TheGripResizesWithinTheLimits) {
    const Vec2 grip = CenterOf("Grip");
    // Far more than the window's size, so both axes stop at minSize.
    DragBetween(grip, grip - Vec2(500, 500));
    EXPECT_EQ(Control("Window").Size(), Vec2(100, 50));
    DragBetween(CenterOf("Grip"), CenterOf("Grip") + Vec2(100, 60));
    EXPECT_EQ(Control("Window").Size(), Vec2(200, 110));

    // A maximum of 0 means no limit of its own on that axis.
    Control("Window").SetMaximumSize({0, 120});
    DragBetween(CenterOf("Grip"), CenterOf("Grip") + Vec2(3000, 3000));
    EXPECT_EQ(Control("Window").Size(), Vec2(2048, 120)) << "an axis without a limit stops at 2048, not at 0";
}

TEST_F(HandleTest, ALeftGripMovesTheLeftEdgeOnly) {
    // The left edge goes from 400 to 450 and the width from 300 to 250, so the right edge stays at
    // 700.
    DragBetween(CenterOf("LeftGrip"), CenterOf("LeftGrip") + Vec2(50, 0));
    EXPECT_THAT(RectOf("Window"), IsAbout(Rect{450, 300, 250, 200}));

    Get<zdResizeHandle>("LeftGrip").SetEdges(zdResizeHandle::ResizeEdge::None);
    DragBetween(CenterOf("LeftGrip"), CenterOf("LeftGrip") + Vec2(50, 0));
    EXPECT_THAT(RectOf("Window"), IsAbout(Rect{450, 300, 250, 200}));
}

TEST_F(HandleTest, ATopGripMovesTheTopEdgeDownToTheSmallestHeight) {
    // The edges decide what a handle moves, not its place: this one still sits on the left side.
    Get<zdResizeHandle>("LeftGrip").SetEdges(zdResizeHandle::ResizeEdge::Top);
    // The 30 sideways have no effect. The top goes from 300 to 340, and the bottom stays at 500.
    DragBetween(CenterOf("LeftGrip"), CenterOf("LeftGrip") + Vec2(30, 40));
    EXPECT_THAT(RectOf("Window"), IsAbout(Rect{400, 340, 300, 160}));
    // The top stops at 450, where the smallest height of 50 is reached above the fixed bottom, and
    // does not push the window down.
    DragBetween(CenterOf("LeftGrip"), CenterOf("LeftGrip") + Vec2(0, 500));
    EXPECT_THAT(RectOf("Window"), IsAbout(Rect{400, 450, 300, 50}));
}

}  // namespace
