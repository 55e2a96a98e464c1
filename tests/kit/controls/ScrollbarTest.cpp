/*
 * Checks a vertical scrollbar: how it limits and rounds values, sizes its thumb, and answers
 * arrows, track, drag and wheel. The range is 0 to 100 and the bar starts at 1, with a page of 10.
 * The track is 680 pixels long, so one unit of value is 6.8 pixels of travel. The tests mostly
 * read the value afterwards, while one also compares the logged changes.
 */
#include "kit/controls/zdScrollbar.h"
#include "tests/kit/KitTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ScrollbarTest : public KitTest {
protected:
    ScrollbarTest() {
        BuildScreen(R"(
- name: Bar
  rect: [100, 100, 60, 800]
  components:
    zdScrollbar: {orientation: Vertical, track: ./Track, thumb: ./Track/Thumb, incButton: ./Down, decButton: ./Up, scrollSize: 10}
  children:
    - {name: Up, rect: [0, 0, 60, 60], components: {zdSprite: {spriteName: arrow_up}}}
    - name: Track
      rect: [0, 60, 60, 680]
      components: {zdSlicedSprite: {spriteName: scrollbar_track}}
      children: [{name: Thumb, rect: [0, 0, 60, 40], components: {zdSlicedSprite: {spriteName: scrollbar_thumb}}}]
    - {name: Down, rect: [0, 740, 60, 60], components: {zdSprite: {spriteName: arrow_down}}}
)");
        Bar().ValueChanged.Add(&Manager(), [log = log](zdControl&, float value) { log->push_back(value); });
        MoveMouse({1900, 1000});
    }

    static zdScrollbar& Bar() { return Get<zdScrollbar>("Bar"); }

    std::shared_ptr<std::vector<float>> log = std::make_shared<std::vector<float>>();
};

TEST_F(ScrollbarTest, ValuesAreHeldBelowTheLastPageAndRoundedDown) {
    // The highest value is the maximum less the page: 100 - 1 = 99. Rounding to the step goes
    // down, so 3.7 becomes 3, until a step of 0 turns rounding off.
    Bar().SetScrollSize(1);
    struct Case {
        float written, stored;
    };
    for (const auto& [written, stored] : {Case{150, 99}, Case{3.7f, 3}, Case{-5, 0}}) {
        Bar().SetValue(written);
        EXPECT_EQ(Bar().Value(), stored) << written;
    }
    Bar().SetStepSize(0);
    Bar().SetValue(3.7f);
    EXPECT_FLOAT_EQ(Bar().Value(), 3.7f);
    EXPECT_THAT(*log, ElementsAre(99, 3, 0, 3.7f));

    // A page as large as the range leaves 0 as the one possible value. The thumb hides at once,
    // the bar itself only with auto hide.
    Bar().SetScrollSize(100);
    EXPECT_EQ(Bar().Value(), 0);
    EXPECT_FALSE(Control("Thumb").GetIsVisibleRaw()) << "everything is in view";
    EXPECT_TRUE(Bar().GetIsVisibleRaw());
    Bar().SetAutoHide(true);
    EXPECT_FALSE(Bar().GetIsVisibleRaw());
}

TEST_F(ScrollbarTest, TheThumbIsAsLongAsTheViewAndSitsAtTheValue) {
    Bar().SetValue(45);
    // The rect is relative to the track: the thumb is 680 * 10 / 100 = 68 long and starts at 45 *
    // 6.8 = 306.
    EXPECT_THAT(RectOf("Thumb"), IsAbout(Rect{0, 306, 60, 68}));
    Bar().SetThumbPadding({.left = 7, .right = 7, .top = 0, .bottom = 0});
    EXPECT_EQ(Bar().ThumbPadding().left, 0) << "only the sides along the bar count";
}

TEST_F(ScrollbarTest, ArrowsStepAtOnceAndRepeatWhileHeld) {
    MoveMouse(CenterOf("Down"));
    PressMouse();
    EXPECT_EQ(Bar().Value(), 2);
    // The press stepped from 1 to 2 at once. The first repeat falls between 0.2 and 0.4 seconds
    // later, so each wait lies on one side of it.
    Wait(0.2f);
    EXPECT_EQ(Bar().Value(), 2) << "within the cooldown";
    Wait(0.2f);
    EXPECT_EQ(Bar().Value(), 3);
    ReleaseMouse();

    // Switched off and on again, the bar still hears its arrows.
    Bar().SetSwitchedOn(false);
    Bar().SetSwitchedOn(true);
    ClickAt(CenterOf("Up"));
    EXPECT_EQ(Bar().Value(), 2);
}

TEST_F(ScrollbarTest, TheTrackPagesAndTheThumbDrags) {
    // The track covers y 160 to 840. At value 1 the thumb ends near 235, so 800 is below it; at 11
    // it starts near 235, so 170 is above it.
    ClickAt({130, 800});
    EXPECT_EQ(Bar().Value(), 11) << "one page towards the press";
    ClickAt({130, 170});
    EXPECT_EQ(Bar().Value(), 1);

    // Half the track is 340 pixels, and the thumb follows the point where it was taken.
    const Vec2 grabbed = CenterOf("Thumb") + Vec2(0, 20);
    MoveMouse(grabbed);
    PressMouse();
    // Moving by half the track adds 50 to the value of 1. Taking the thumb 20 pixels off its
    // centre must not add to that.
    MoveMouse(grabbed + Vec2(0, 340));
    ReleaseMouse();
    EXPECT_NEAR(Bar().Value(), 51, 1);

    MoveMouse({130, 400});
    Input::PostMouseWheel(-2);
    Frames();
    EXPECT_NEAR(Bar().Value(), 53, 1);
}

}  // namespace
