/*
 * Checks a horizontal and a vertical slider: rounding, range, pointer input, wheel steps and the
 * indicators that follow the value. Both are 800 pixels long with a range of 0 to 100, so 8 pixels
 * make one unit, and both start at 10. The horizontal one logs its changes; its fill is cut by
 * fill amount, while the vertical one stretches its fill.
 */
#include "kit/controls/zdSlider.h"
#include "kit/text/sprites/zdSprite.h"
#include "tests/kit/KitTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SliderTest : public KitTest {
protected:
    SliderTest() {
        BuildScreen(R"(
- name: Volume
  rect: [100, 100, 800, 80]
  components: {zdSlider: {thumb: ./Thumb, fillIndicator: ./Fill, backgroundSprite: slider_track}}
  children:
    - {name: Fill, rect: [0, 0, 800, 80], components: {zdSprite: {spriteName: slider_fill}}}
    - {name: Thumb, rect: [0, 0, 80, 80], components: {zdSprite: {spriteName: slider_thumb}}}
- name: Level
  rect: [1200, 100, 80, 800]
  components: {zdSlider: {orientation: Vertical, fillMode: Stretch, fillIndicator: ./Fill}}
  children: [{name: Fill, components: {zdSprite: {spriteName: slider_fill}}}]
)");
        Get<zdSlider>("Volume").ValueChanged.Add(&Manager(),
                                                 [log = log](zdControl&, float value) { log->push_back(value); });
    }

    static zdSlider& Volume() { return Get<zdSlider>("Volume"); }
    static zdSlider& Level() { return Get<zdSlider>("Level"); }

    std::shared_ptr<std::vector<float>> log = std::make_shared<std::vector<float>>();
    // Bound to the vector that log owns, so it has to be declared after log, as members are
    // initialised in order of declaration.
    std::vector<float>& changes = *log;
};

TEST_F(SliderTest, WritesRoundToTheStepAndStayInTheRange) {
    struct Case {
        float written, stored;
    };
    // Written values go to the nearest step, with 10.5 going up to 11. The final 0.4 rounds to the
    // 0 already stored and so logs nothing.
    for (const auto& [written, stored] :
         {Case{10.5f, 11}, Case{10.4f, 10}, Case{150, 100}, Case{-3, 0}, Case{0.4f, 0}}) {
        Volume().SetValue(written);
        EXPECT_EQ(Volume().Value(), stored) << written;
    }
    EXPECT_THAT(changes, ElementsAre(11, 10, 100, 0)) << "rounding to the same value changes nothing";

    Volume().SetValue(13);
    // Rounding to the nearest step would turn 13 into 15; a changed step rounds the stored value
    // down instead.
    Volume().SetStepSize(5);
    EXPECT_EQ(Volume().Value(), 10) << "a new step rounds down";
    Volume().SetStepSize(0);
    Volume().SetValue(3.7f);
    EXPECT_FLOAT_EQ(Volume().Value(), 3.7f);

    changes.clear();
    Volume().SetValue(80);
    // Lowering the maximum below the value pulls the value down to 50 and announces that as well.
    Volume().SetMaxValue(50);
    EXPECT_EQ(Volume().Value(), 50);
    EXPECT_THAT(changes, ElementsAre(80, 50));

    changes.clear();
    Volume().OnValueChanged();
    EXPECT_THAT(changes, ElementsAre(50)) << "announced on request, changed or not";
}

TEST_F(SliderTest, APressOrADragSetsTheValueUnderThePointer) {
    ClickAt({100 + 600, 140});
    EXPECT_EQ(Volume().Value(), 75);

    Volume().SetRightToLeft(true);
    ClickAt({100 + 600, 140});
    EXPECT_EQ(Volume().Value(), 25);

    // The vertical slider counts from the bottom: 200 of 800 pixels from the top leaves 75.
    ClickAt({1240, 100 + 200});
    EXPECT_EQ(Level().Value(), 75) << "a quarter of the way down";

    MoveMouse({700, 140});
    PressMouse();
    // The drag continues outside the slider, with the value held at the nearer end of the range.
    MoveMouse({1900, 140});
    EXPECT_EQ(Volume().Value(), 0) << "beyond the right end of a right-to-left slider";
    MoveMouse({10, 140});
    EXPECT_EQ(Volume().Value(), 100);
    ReleaseMouse();
}

TEST_F(SliderTest, TheIndicatorsFollowTheValue) {
    Volume().SetValue(25);
    Frames();
    // Corner 0 is on the left edge. The offset is in pixels, so it is converted to world units
    // before it is added.
    EXPECT_NEAR(Control("Thumb").GetCenter().x, Volume().GetCorners()[0].x + 0.25f * 800 * Volume().PixelsToUnits(),
                1e-4f);
    // Both sliders have a child named Fill, so the path picks the right one.
    const auto& fill = Get<zdSprite>("Volume/Fill");
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25f);
    EXPECT_EQ(fill.Size(), Vec2(800, 80)) << "a sprite in Fill mode keeps its size";

    Level().SetValue(25);
    // A quarter of 800 is 200 pixels, so the fill covers 600 to 800 from the top.
    EXPECT_THAT(RectOf("Level/Fill"), IsAbout(Rect{0, 600, 80, 200})) << "stretched up from the bottom";

    Volume().SetMaxValue(0);
    EXPECT_FALSE(Control("Thumb").GetIsVisibleRaw()) << "no range, nothing to show";
}

TEST_F(SliderTest, TheWheelStepsEachWay) {
    MoveMouse({500, 140});
    // The same wheel delta lowers the horizontal slider from 10 to 8 and raises the vertical one
    // from 10 to 12.
    Input::PostMouseWheel(2);
    Frames();
    EXPECT_EQ(Volume().Value(), 8);
    MoveMouse({1240, 500});
    Input::PostMouseWheel(2);
    Frames();
    EXPECT_EQ(Level().Value(), 12);
}

}  // namespace
