/*
 * Checks how focus travels between two buttons on a panel: by key, click, pointer entry, at the
 * start and when the panel is shown. The targets are names in the screen text, so the tests hold
 * no wiring of their own. Keys go straight to a control's handler, while clicks and pointer moves
 * go through the simulated mouse.
 */
#include "kit/controls/ControlNavigation.h"
#include "kit/controls/SetDefaultControl.h"
#include "kit/controls/zdButton.h"
#include "kit/controls/zdPanel.h"
#include "tests/kit/KitTest.h"

using namespace engine;

namespace {

class NavigationTest : public KitTest {
protected:
    NavigationTest() {
        BuildScreen(R"(
- name: Menu
  rect: [0, 0, 1920, 1080]
  components: {zdPanel: {}, SetDefaultControl: {defaultControl: Second}}
  children:
    - name: First
      rect: [0, 0, 300, 100]
      components:
        zdButton: {text: First}
        ControlNavigation: {SelectOnDown: Second, SelectOnTab: Second, FocusOnStart: true, FocusOnMouseEnter: true}
    - {name: Second, rect: [0, 200, 300, 100], components: {zdButton: {text: Second}, ControlNavigation: {SelectOnClick: First}}}
)");
    }

    // Returns whether the handler marked the event as used, which is how a key without a target is
    // told from one that moved the focus.
    static bool Press(std::string_view name, zdKeyCode key, bool shift = false) {
        const auto args = std::make_shared<zdKeyEventArgs>(&Control(name), key, false, shift, false);
        Control(name).OnKeyDown(*args);
        return args->Used;
    }
};

TEST_F(NavigationTest, KeysAndPointerMoveTheFocusToTheirTargets) {
    EXPECT_TRUE(Control("First").HasFocus()) << "on start";
    EXPECT_FALSE(Press("First", zdKeyCode::Tab, true)) << "no target for Shift+Tab";
    EXPECT_FALSE(Press("First", zdKeyCode::UpArrow));
    EXPECT_TRUE(Control("First").HasFocus());
    EXPECT_TRUE(Press("First", zdKeyCode::DownArrow));
    EXPECT_TRUE(Control("Second").HasFocus());

    ClickAt(CenterOf("Second"));
    EXPECT_TRUE(Control("First").HasFocus()) << "a click on Second selects First";
    // Focus has to leave First again, or the pointer entry below would prove nothing.
    Control("Second").Focus();
    MoveMouse(CenterOf("First"));
    EXPECT_TRUE(Control("First").HasFocus()) << "on pointer entry";
}

TEST_F(NavigationTest, ShowingThePanelFocusesItsDefaultAtTheEndOfTheFrame) {
    // Focus starts on First so that the later change to Second must come from showing the panel.
    Control("First").Focus();
    Control("Menu").Hide();
    Control("Menu").Show();
    EXPECT_FALSE(Control("Second").HasFocus()) << "not yet";
    Frames();
    EXPECT_TRUE(Control("Second").HasFocus());
}

}  // namespace
