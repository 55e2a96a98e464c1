/*
 * Checks a strip of three tabs and the page container linked to it: layout, selection, button
 * states, keys and adding or disabling tabs. The strip's selected index drives the container's,
 * and the button of the selected tab is held in the Focus state. The screen starts with tab 1
 * selected and a single page, so linking the two has to supply the missing pages. Layout results
 * can be read at once, while the cleared button states are read after a frame.
 */
#include "kit/controls/zdButton.h"
#include "kit/controls/zdPanel.h"
#include "kit/controls/zdTabContainer.h"
#include "kit/controls/zdTabstrip.h"
#include "tests/kit/KitTest.h"

using namespace engine;
using testing::ElementsAre;
using State = zdButton::ButtonState;

namespace {

class TabstripTest : public KitTest {
protected:
    TabstripTest() {
        BuildScreen(R"(
- name: Tabs
  rect: [0, 0, 800, 100]
  components: {zdTabstrip: {layoutPadding: 5, selectedIndex: 1}}
  children:
    - {name: Food, rect: [0, 0, 60, 90], components: {zdButton: {text: Food}}}
    - {name: Water, rect: [0, 0, 80, 90], components: {zdButton: {text: Water}}}
    - {name: Rest, rect: [0, 0, 60, 90], components: {zdButton: {text: Rest}}}
- name: Pages
  rect: [0, 200, 800, 600]
  components: {zdTabContainer: {padding: 10}}
  children: [{name: First, components: {zdPanel: {backgroundSprite: panel}}}]
)");
        MoveMouse({1900, 1000});
    }

    static zdTabstrip& Strip() { return Get<zdTabstrip>("Tabs"); }
    static zdTabContainer& Pages() { return Get<zdTabContainer>("Pages"); }
    static std::vector<State> States() {
        std::vector<State> states;
        for (const char* name : {"Food", "Water", "Rest"}) states.push_back(Get<zdButton>(name).State());
        return states;
    }
};

TEST_F(TabstripTest, TabsSitInARowAndTheSelectedOneKeepsTheFocusState) {
    EXPECT_EQ(Strip().SelectedIndex(), 1) << "the authored selection survives the start";
    EXPECT_THAT(States(), ElementsAre(State::Default, State::Focus, State::Default));
    std::vector<float> places;
    for (const char* name : {"Food", "Water", "Rest"}) places.push_back(Control(name).RelativePosition().x);
    // The padding of 5 applies on both sides of a tab: 5 + 60 + 10 = 75, then 75 + 80 + 10 = 165.
    // A hidden tab gives up its room, so Rest moves to 75.
    EXPECT_THAT(places, ElementsAre(5, 75, 165));
    Control("Water").Hide();
    EXPECT_EQ(Control("Rest").RelativePosition().x, 75);

    // Too high an index is held at the last tab, while a negative one becomes -1 and leaves no tab
    // selected.
    Strip().SetSelectedIndex(7);
    EXPECT_EQ(Strip().SelectedIndex(), 2);
    Strip().SetSelectedIndex(-3);
    EXPECT_EQ(Strip().SelectedIndex(), -1);
    Frames();
    EXPECT_THAT(States(), ElementsAre(State::Default, State::Default, State::Default));
}

TEST_F(TabstripTest, AClickSelectsATabAndItsPage) {
    // Linking adds pages until there is one for each tab and takes over the strip's selection. The
    // authored page stays first, so the created ones are the second and third.
    Strip().SetTabPages(&Pages());
    ASSERT_EQ(Pages().Controls().Count(), 3);
    EXPECT_EQ(Pages().Controls()[2]->GetObject().Name(), "Tab Page 3");
    EXPECT_EQ(Pages().SelectedIndex(), 1);

    ClickAt(CenterOf("Rest"));
    EXPECT_EQ(Strip().SelectedIndex(), 2);
    EXPECT_EQ(Pages().SelectedIndex(), 2);
    EXPECT_TRUE(Pages().Controls()[2]->GetIsVisibleRaw());
    EXPECT_FALSE(Control("First").GetIsVisibleRaw());
    // 800 less 10 on each side is 780, and this holds for First even though it is hidden now.
    EXPECT_EQ(RectOf("First").width, 780) << "a page fills the container within its padding";

    MoveMouse(CenterOf("Rest"));
    PressMouse();
    EXPECT_EQ(Get<zdButton>("Rest").State(), State::Focus) << "the selected tab is not pressed";
    ReleaseMouse();
}

TEST_F(TabstripTest, KeysMoveTheSelectionWithinTheTabs) {
    // Calls the strip's key handler directly and returns whether it used the key.
    const auto press = [](zdKeyCode key, bool shift) {
        const auto args = std::make_shared<zdKeyEventArgs>(&Strip(), key, false, shift, false);
        Strip().OnKeyDown(*args);
        return args->Used;
    };
    EXPECT_TRUE(press(zdKeyCode::RightArrow, false));
    // The selection is already on the last tab, so Tab changes nothing, yet the key still counts
    // as used.
    EXPECT_TRUE(press(zdKeyCode::Tab, false));
    EXPECT_EQ(Strip().SelectedIndex(), 2) << "held at the last tab";
    EXPECT_TRUE(press(zdKeyCode::Tab, true));
    EXPECT_EQ(Strip().SelectedIndex(), 1);
    EXPECT_FALSE(press(zdKeyCode::A, false));

    // There is no tab 9, and the call must pass without effect.
    Strip().DisableTab(9);
    Strip().DisableTab(0);
    EXPECT_FALSE(Control("Food").IsEnabled());
    Strip().EnableTab(0);
    EXPECT_TRUE(Control("Food").IsEnabled());

    // An empty text gets a default caption numbered by the tab's place, here the fourth.
    zdButton& added = Strip().AddTab("");
    EXPECT_EQ(added.Text(), "Tab 4");
    EXPECT_EQ(added.Size(), Control("Food").Size()) << "like the first tab";
}

}  // namespace
