/*
 * Opens and closes the popup list of zdDropdown by click, trigger button and code, and checks its
 * size, its place and the selection. Each opening creates a new listbox object that Popup returns
 * until it is closed. A handler on the fixture's dropdown records every selected index, so a test
 * can also see a selection that the opening itself makes.
 */
#include "kit/controls/zdDropdown.h"
#include "kit/controls/zdListbox.h"
#include "kit/controls/zdScrollbar.h"
#include "tests/kit/KitTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class DropdownTest : public KitTest {
protected:
    DropdownTest() {
        BuildScreen(R"(
- name: Meal
  rect: [100, 100, 400, 60]
  components:
    zdDropdown:
      items: [Soup, Beans, Crackers]
      listPadding: {top: 5, bottom: 5}
      backgroundSprite: textbox
      listBackground: panel_inset
      itemHighlight: white
      triggerButton: Arrow
      listScrollbar: Bar
- {name: Arrow, rect: [500, 100, 60, 60], components: {zdButton: {backgroundSprite: arrow_down}}}
)" + ScrollbarEntry({1500, 0}));
        // The handler holds its own share of the log, so the vector lives as long as the handler
        // does.
        Meal().SelectedIndexChanged.Add(&Manager(), [log = log](zdControl&, int index) { log->push_back(index); });
        MoveMouse({1900, 1000});
    }

    static zdDropdown& Meal() { return Get<zdDropdown>("Meal"); }

    std::shared_ptr<std::vector<int>> log = std::make_shared<std::vector<int>>();
};

TEST_F(DropdownTest, APressOpensThePopupBelowWithTheFirstItemSelected) {
    ClickAt(CenterOf("Meal"));
    zdListbox* popup = Meal().Popup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetObject().Name(), "Meal - Dropdown List");
    // As wide as the field. Three rows of 25 and the padding of 5 above and below give 3 * 25 + 10
    // = 85.
    EXPECT_EQ(popup->Size(), Vec2(400, 85));
    EXPECT_FALSE(popup->Scrollbar()) << "the rows fit";
    // The field starts at 100 and is 60 high, so the popup begins at 160.
    EXPECT_NEAR(popup->GetAbsolutePosition().y, 160, 0.5f) << "its top on the field's bottom";
    EXPECT_THAT(*log, ElementsAre(0)) << "opening without a selection selects the first item";

    // The middle of the popup lies in the second row, and 25 further down is the third, which has
    // index 2.
    ClickAt(CenterOf("Meal - Dropdown List") + Vec2(0, 25));
    EXPECT_EQ(Meal().SelectedIndex(), 2);
    // The closing is checked after another frame, not directly after the click.
    Frames();
    EXPECT_FALSE(Meal().Popup()) << "an item click closes it";
}

TEST_F(DropdownTest, ASecondPressOrAPressOutsideClosesIt) {
    ClickAt(CenterOf("Meal"));
    ASSERT_TRUE(Meal().Popup());
    ClickAt(CenterOf("Meal"));
    EXPECT_FALSE(Meal().Popup()) << "the field toggles";

    ClickAt(CenterOf("Arrow"));
    ASSERT_TRUE(Meal().Popup()) << "so does the trigger";
    ClickAt(CenterOf("Arrow"));
    EXPECT_FALSE(Meal().Popup());

    ClickAt(CenterOf("Meal"));
    ClickAt({1200, 900});
    EXPECT_FALSE(Meal().Popup());
}

TEST_F(DropdownTest, AHandlerCanKeepTheClosedPopup) {
    // Setting the flag tells the dropdown that the handler has taken over the popup: Popup no
    // longer returns it, but its object is not doomed and may still be used below.
    Meal().DropdownClose.Add(&Manager(), [](zdDropdown&, zdListbox&, bool& overridden) { overridden = true; });
    Meal().OpenPopup();
    Object* kept = &Meal().Popup()->GetObject();
    Meal().ClosePopup();
    Frames();
    EXPECT_FALSE(Meal().Popup());
    EXPECT_FALSE(kept->IsDoomed());
    Meal().OpenPopup();
    EXPECT_NE(&Meal().Popup()->GetObject(), kept) << "a new one";
}

TEST_F(DropdownTest, ALongListGetsAScrollbarAndOpensAboveNearTheBottom) {
    Meal().SetItems({"1", "2", "3", "4", "5", "6", "7", "8"});
    Meal().OpenPopup();
    ASSERT_TRUE(Meal().Popup());
    // Eight rows and the padding would need 8 * 25 + 10 = 210, so the height stops at 200 and a
    // scrollbar appears. The list is then 30 narrower than the field's 400.
    EXPECT_EQ(Meal().Popup()->Height(), 200);
    ASSERT_TRUE(Meal().Popup()->Scrollbar());
    EXPECT_EQ(Meal().Popup()->Width(), 370);
    Meal().ClosePopup();

    // The field now ends at 1060, too low for a list of 200 beneath it.
    Control("Meal").SetRelativePosition({100, 1000, 0});
    Meal().SetListPosition(zdDropdown::PopupListPosition::Automatic);
    Meal().OpenPopup();
    EXPECT_NEAR(Meal().Popup()->GetAbsolutePosition().y, 1000 - 200, 0.5f) << "above, where there is no room below";
}

TEST_F(DropdownTest, ASelectionHandlerMayCloseThePopupWhileItOpens) {
    Meal().SelectedIndexChanged.Add(&Manager(), [](zdControl& meal, int) {
        // Opening selects item 0, which calls this handler while OpenPopup is still running.
        // OpenPopup must therefore cope with a popup that is gone when the handler returns.
        static_cast<zdDropdown&>(meal).SetItems({"Soup", "Beans"});
    });
    Meal().OpenPopup();
    EXPECT_FALSE(Meal().Popup()) << "new items close it";
    EXPECT_EQ(Meal().SelectedIndex(), 0);
}

TEST_F(DropdownTest, TheWheelStepsTheSelection) {
    Meal().SetSelectedIndex(2);
    MoveMouse(CenterOf("Meal"));
    Input::PostMouseWheel(1);
    Frames();
    EXPECT_EQ(Meal().SelectedIndex(), 1);
    // Each positive step moves one item towards the start: 2, 1, 0. The last step has nowhere to
    // go and leaves 0 selected.
    Input::PostMouseWheel(1);
    Frames();
    Input::PostMouseWheel(1);
    Frames();
    EXPECT_EQ(Meal().SelectedIndex(), 0);
}

}  // namespace
