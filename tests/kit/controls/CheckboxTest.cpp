/*
 * Checks zdCheckbox as a single box, as a radio button in a group and under keyboard input. The
 * screen has a listener on the outermost object, Form, which hears the change signals of the boxes
 * below it and writes them down as text. Taking that record also empties it, so each comparison
 * covers just what happened since the one before, in the order it was announced.
 */
#include "engine/input/Input.h"
#include "kit/controls/zdCheckbox.h"
#include "kit/controls/zdLabel.h"
#include "tests/kit/KitTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down the "OnCheckChanged" signals that reach its object, from below too.
class CheckListener : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CheckListener>& type) {
        // The signal finds its handler through this string, so a listener that registers another
        // name would hear nothing.
        type.Method("OnCheckChanged", &CheckListener::OnCheckChanged);
    }
    void OnCheckChanged(zdControl& box, bool checked) {
        heard.push_back(box.GetObject().Name() + (checked ? " on" : " off"));
    }
    std::vector<std::string> heard;
};

class CheckboxTest : public KitTest {
protected:
    CheckboxTest() {
        Register<CheckListener>();
        // Candles reaches its mark and caption through paths to its own children. Dog lies inside
        // Radios but names Form as its group, which shows that the group decides who excludes
        // whom, not the parent.
        BuildScreen(R"(
- name: Form
  rect: [0, 0, 1920, 1080]
  components: {zdPanel: {}, CheckListener: {}}
  children:
    - name: Candles
      rect: [0, 0, 300, 80]
      components: {zdCheckbox: {checkIcon: ./Mark, label: ./Caption}}
      children:
        - {name: Mark, rect: [0, 0, 72, 72], components: {zdSprite: {spriteName: checkbox_mark}}}
        - {name: Caption, rect: [90, 0, 200, 60], components: {zdLabel: {text: Candles}}}
    - name: Radios
      rect: [0, 200, 1000, 300]
      components: {zdPanel: {}}
      children:
        - {name: Dad, rect: [0, 0, 200, 80], components: {zdCheckbox: {group: Radios, isChecked: true}}}
        - {name: Mom, rect: [300, 0, 200, 80], components: {zdCheckbox: {group: Radios}}}
        - {name: Son, rect: [600, 0, 200, 80], components: {zdCheckbox: {group: Radios}}}
        - {name: Dog, rect: [0, 150, 200, 80], components: {zdCheckbox: {group: Form, isChecked: true}}}
)");
        MoveMouse({1900, 1000});
    }

    static zdCheckbox& Box(std::string_view name) { return Get<zdCheckbox>(name); }
    // Hands over the record and leaves an empty one behind in a single step.
    static std::vector<std::string> Heard() { return std::exchange(Get<CheckListener>("Form").heard, {}); }
};

TEST_F(CheckboxTest, AClickTogglesAndShowsTheMark) {
    EXPECT_FALSE(Control("Mark").GetIsVisibleRaw()) << "hidden from the start";
    ClickAt(CenterOf("Candles"));
    EXPECT_TRUE(Box("Candles").IsChecked());
    EXPECT_TRUE(Control("Mark").GetIsVisibleRaw());
    ClickAt(CenterOf("Candles"));
    EXPECT_FALSE(Box("Candles").IsChecked());
    EXPECT_THAT(Heard(), ElementsAre("Candles on", "Candles off"));

    Box("Candles").SetIsChecked(false);
    EXPECT_THAT(Heard(), IsEmpty()) << "the same state again";
    // The text is read from and written to the label that the box refers to; Mom refers to none
    // and answers with a fixed placeholder.
    EXPECT_EQ(Box("Candles").Text(), "Candles");
    Box("Candles").SetText("Lamp oil");
    EXPECT_EQ(Get<zdLabel>("Caption").Text(), "Lamp oil");
    EXPECT_EQ(Box("Mom").Text(), "[LABEL NOT SET]");
}

TEST_F(CheckboxTest, RadioButtonsOfAGroupExcludeEachOther) {
    // Dad starts checked, so the click has to produce two signals. A click and a change from code
    // announce them in opposite orders, and both orders are fixed by this test.
    ClickAt(CenterOf("Mom"));
    EXPECT_THAT(Heard(), ElementsAre("Dad off", "Mom on")) << "the others first";
    ClickAt(CenterOf("Mom"));
    EXPECT_TRUE(Box("Mom").IsChecked()) << "a click never unchecks a radio button";
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(Box("Dog").IsChecked()) << "another group";

    Box("Son").SetIsChecked(true);
    EXPECT_THAT(Heard(), ElementsAre("Son on", "Mom off")) << "code notifies its own change first";
}

TEST_F(CheckboxTest, SpaceTogglesButNotAControlThatTakesNoInput) {
    Box("Candles").Focus();
    Frames();
    // The space goes to the focused control, so the focus is set, and a frame run, before it is
    // posted.
    Input::PostText(" ");
    Frames();
    EXPECT_TRUE(Box("Candles").IsChecked());

    Box("Candles").SetIsInteractive(false);
    Box("Candles").DoClick();
    Input::PostText(" ");
    Frames();
    EXPECT_TRUE(Box("Candles").IsChecked());
}

}  // namespace
