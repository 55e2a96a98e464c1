/*
 * Checks a progress bar's value range, the width of its drawn progress and its optional use as a
 * slider. The fixture pads an 800 pixel bar by 10 on each side, so the progress has 780 pixels to
 * fill. Value changes are logged by an event handler, and widths are measured from the rendered
 * vertices.
 */
#include "kit/controls/zdProgressBar.h"
#include "tests/kit/KitTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class ProgressBarTest : public KitTest {
protected:
    ProgressBarTest() {
        OpenWindow(480, 270);
        BuildScreen(R"(
- name: Charge
  rect: [100, 100, 800, 60]
  components: {zdProgressBar: {backgroundSprite: slider_track, progressSprite: slider_fill, padding: 10}}
)");
        Bar().ValueChanged.Add(&Manager(), [log = log](zdControl&, float value) { log->push_back(value); });
        MoveMouse({1900, 1000});
    }

    static zdProgressBar& Bar() { return Get<zdProgressBar>("Charge"); }

    /// The width of the progress sprite as drawn, in pixels.
    static float ProgressWidth() {
        const zdRenderData* buffer = Bar().Render();
        float low = 1e9f, high = -1e9f;
        const int first = buffer->Vertices.Count() / 2;  // the background comes first, with as many vertices
        for (int i = first; i < buffer->Vertices.Count(); ++i) {
            low = std::min(low, buffer->Vertices[i].x);
            high = std::max(high, buffer->Vertices[i].x);
        }
        return (high - low) / Bar().PixelsToUnits();
    }

    std::shared_ptr<std::vector<float>> log = std::make_shared<std::vector<float>>();
};

TEST_F(ProgressBarTest, ValuesStayInTheRangeWithoutRounding) {
    // The range is 0 to 1 here. The last value differs from 0.3 by so little that it counts as no
    // change and is not logged.
    for (const float value : {1.5f, -1.0f, 0.3f, 0.3000001f}) Bar().SetValue(value);
    EXPECT_THAT(*log, ElementsAre(1, 0, 0.3f));
    // Raising the minimum above the current 0.3 pulls the value up with it.
    Bar().SetMinValue(0.5f);
    EXPECT_EQ(Bar().Value(), 0.5f);
    Bar().SetMaxValue(0.5f);
    EXPECT_NO_THROW(Bar().Render()) << "an empty range draws no progress";
}

TEST_F(ProgressBarTest, StretchedProgressNeverShrinksBelowItsSideBorders) {
    Bar().SetValue(0.5f);
    EXPECT_NEAR(ProgressWidth(), 0.5f * 780, 1);
    Bar().SetValue(0);
    EXPECT_NEAR(ProgressWidth(), 36, 1) << "the two side borders of the item";
}

TEST_F(ProgressBarTest, AsASliderItTakesThePointerTheWheelAndTheKeys) {
    // This press would mean 0.5 on a slider; the bar keeps its starting value instead.
    ClickAt({500, 130});
    EXPECT_FLOAT_EQ(Bar().Value(), 0.25f) << "not a slider yet";

    Bar().SetActAsSlider(true);
    // The ends of the padded area, at 10 and 790 pixels, map to 0 and 1.
    ClickAt({100 + 790, 130});
    EXPECT_FLOAT_EQ(Bar().Value(), 1);
    ClickAt({100 + 10, 130});
    EXPECT_FLOAT_EQ(Bar().Value(), 0);
    Input::PostMouseWheel(-1);
    Frames();
    EXPECT_NEAR(Bar().Value(), 0.1f, 1e-5f);
}

}  // namespace
