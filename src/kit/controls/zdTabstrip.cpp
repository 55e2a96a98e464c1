/*
 * Keeps a row of child controls in order and one of them selected. Clicks, focus changes, arrow
 * and Tab keys and the setter all end in selectTabByIndex, which stores the clamped index, sets
 * the button states, raises the event and then passes the index to the page container, if there is
 * one. Tabs and pages are matched by their place alone. Changes to a child come back through
 * OnTabChanged to arrangeTabs, which suspends layout while it moves the children so that its own
 * moves do not start another pass.
 */
#include "kit/controls/zdTabstrip.h"

#include "kit/controls/zdBackground.h"
#include "kit/controls/zdButton.h"
#include "kit/controls/zdControlAtlas.h"
#include "kit/controls/zdTabContainer.h"

using engine::Vec2;
using engine::Vec3;
using State = zdButton::ButtonState;

namespace {

const Vec2 DEFAULT_SIZE{256, 26};

}  // namespace

void zdTabstrip::Describe(engine::TypeBuilder<zdTabstrip>& type) {
    using Self = zdTabstrip;
    type.Base<zdControl>()
        .Field("atlas", &Self::atlas)
        .Field("backgroundSprite", &Self::backgroundSprite)
        .Field("layoutPadding", &Self::layoutPadding)
        .Field("scrollPosition", &Self::scrollPosition)
        .Field("selectedIndex", &Self::selectedIndex)
        .Field("pageContainer", &Self::pageContainer)
        .Field("allowKeyboardNavigation", &Self::allowKeyboardNavigation)
        .Property("Atlas", &Self::Atlas, &Self::SetAtlas)
        .Property("BackgroundSprite", &Self::BackgroundSprite, &Self::SetBackgroundSprite)
        .Property("LayoutPadding", &Self::LayoutPadding, &Self::SetLayoutPadding)
        .Property("AllowKeyboardNavigation", &Self::AllowKeyboardNavigation, &Self::SetAllowKeyboardNavigation)
        .Property("SelectedIndex", &Self::SelectedIndex, &Self::SetSelectedIndex)
        .Property("TabPages", &Self::TabPages, &Self::SetTabPages)
        .Method("AddTab", &Self::AddTab)
        .Method("EnableTab", &Self::EnableTab)
        .Method("DisableTab", &Self::DisableTab)
        .Event("SelectedIndexChanged", &Self::SelectedIndexChanged);
}

zdAtlas* zdTabstrip::Atlas() const {
    return zdControlAtlas::Resolve(*this, atlas);
}

void zdTabstrip::SetAtlas(zdAtlas* value) {
    zdControlAtlas::Change(*this, atlas, value);
}

void zdTabstrip::SetLayoutPadding(zdMargins value) {
    // Constrained before the comparison, so a value that comes out equal to the present padding
    // causes no new layout.
    zdRectExtensions::ConstrainPadding(value);
    if (value == layoutPadding) return;
    layoutPadding = value;
    arrangeTabs();
}

zdTabContainer* zdTabstrip::TabPages() const {
    return pageContainer.Get();
}

void zdTabstrip::SetTabPages(zdTabContainer* value) {
    if (value == pageContainer.Get()) return;
    pageContainer = value;
    // Pages are only topped up: five tabs and three pages add two, while seven pages stay seven.
    // This comes before the selection so that the selected index already has a page.
    if (value) {
        while (value->Controls().Count() < controls.Count()) value->AddTabPage();
        if (value->SelectedIndex() != selectedIndex) value->SetSelectedIndex(selectedIndex);
    }
    Invalidate();
}

// Looks among direct children only. A control nested inside a tab, or the strip itself, gives -1,
// which the callers take as "not a tab".
int zdTabstrip::IndexOf(const zdControl* child) const {
    for (int i = 0; i < controls.Count(); ++i) {
        if (controls[i].Get() == child) return i;
    }
    return -1;
}

void zdTabstrip::selectTabByIndex(int value) {
    // With three tabs, 7 becomes 2 and -5 becomes -1; with no tabs every value becomes -1.
    const int index = std::max(std::min(value, controls.Count() - 1), -1);
    if (index == selectedIndex) return;
    // Stored before the states and events, so that a handler reading SelectedIndex gets the new
    // value.
    selectedIndex = index;
    for (int i = 0; i < controls.Count(); ++i) {
        // A child that is not a button has no state to set, yet it still takes up an index.
        if (auto* tab = dynamic_cast<zdButton*>(controls[i].Get()))
            tab->SetState(i == index ? State::Focus : State::Default);
    }
    Invalidate();
    OnSelectedIndexChanged();
    if (pageContainer && pageContainer->SelectedIndex() != index) pageContainer->SetSelectedIndex(index);
}

void zdTabstrip::OnSelectedIndexChanged() {
    SignalHierarchy("OnSelectedIndexChanged", selectedIndex);
    SelectedIndexChanged.Raise(*this, selectedIndex);
}

// Places the tabs from left to right. With no scrolling, a left padding of 4, a Horizontal() of 8
// and tabs 60 and 80 wide, the tabs start at 4 and 72, and a third would start at 160.
void zdTabstrip::arrangeTabs() {
    SuspendLayout();
    zdRectExtensions::ConstrainPadding(layoutPadding);
    float x = static_cast<float>(layoutPadding.left) - scrollPosition.x;
    const float y = static_cast<float>(layoutPadding.top) - scrollPosition.y;
    try {
        ForEachChild([&](zdControl& tab) {
            // A hidden or inactive tab is passed over without advancing x, so it leaves no gap.
            if (!tab.GetIsVisibleRaw() || !tab.IsSwitchedOn() || !tab.GetObject().IsActive()) return;
            tab.SetRelativePosition({x, y, 0});
            x += tab.Width() + static_cast<float>(layoutPadding.Horizontal());
        });
    } catch (...) {
        // Without this an exception would leave the layout suspended, and OnTabChanged would
        // ignore later changes.
        ResumeLayout();
        throw;
    }
    ResumeLayout();
}

void zdTabstrip::showSelectedTab() {
    if (selectedIndex < 0 || selectedIndex >= controls.Count()) return;
    auto* tab = dynamic_cast<zdButton*>(controls[selectedIndex].Get());
    // The tab under the mouse is left alone, so that its pointer states are not overwritten each
    // frame.
    if (tab && !tab->ContainsMouse()) tab->SetState(State::Focus);
}

zdButton& zdTabstrip::AddTab(const std::string& text) {
    // The first button is looked up before the new one is created, so the new tab cannot become
    // its own model.
    const zdButton* model = nullptr;
    ForEachChild([&model](zdControl& child) {
        if (!model) model = dynamic_cast<zdButton*>(&child);
    });
    const std::string name = "Tab " + std::to_string(controls.Count() + 1);
    zdButton& tab = engine::Object::Create(name, &GetObject()).Add<zdButton>();
    // The strip's atlas serves when there is no model; otherwise the model's replaces it below.
    tab.SetAtlas(Atlas());
    tab.SetText(text.empty() ? name : text);
    tab.SetButtonGroup(this);
    if (model) {
        tab.SetAtlas(model->Atlas());
        tab.SetFont(model->Font());
        tab.SetAutoSize(model->AutoSize());
        tab.SetSize(model->Size());
        tab.SetBackgroundSprite(model->BackgroundSprite());
        tab.SetDisabledSprite(model->DisabledSprite());
        tab.SetFocusSprite(model->FocusSprite());
        tab.SetHoverSprite(model->HoverSprite());
        tab.SetPressedSprite(model->PressedSprite());
        tab.SetShadow(model->Shadow());
        tab.SetShadowColor(model->ShadowColor());
        tab.SetShadowOffset(model->ShadowOffset());
        tab.SetTextColor(model->TextColor());
        tab.SetTextAlignment(model->TextAlignment());
        tab.SetPadding(model->Padding());
    }
    if (pageContainer) pageContainer->AddTabPage();
    arrangeTabs();
    Invalidate();
    return tab;
}

void zdTabstrip::EnableTab(int index) {
    if (index >= 0 && index < controls.Count() && controls[index]) controls[index]->Enable();
}

void zdTabstrip::DisableTab(int index) {
    if (index >= 0 && index < controls.Count() && controls[index]) controls[index]->Disable();
}

// Input

void zdTabstrip::OnClick(zdControl& /*sender*/, zdMouseEventArgs& args) {
    const int index = IndexOf(args.Source.Get());
    if (index >= 0 && index != selectedIndex) selectTabByIndex(index);
}

void zdTabstrip::OnClick(zdMouseEventArgs& args) {
    // Args.Source tells which tab was clicked; a click on the strip's own background finds no
    // index and selects nothing.
    OnClick(*this, args);
    zdControl::OnClick(args);
}

void zdTabstrip::OnGotFocus(zdFocusEventArgs& args) {
    const int index = IndexOf(args.GotFocus.Get());
    if (index >= 0 && index != selectedIndex) selectTabByIndex(index);
    zdControl::OnGotFocus(args);
}

void zdTabstrip::OnLostFocus(zdFocusEventArgs& args) {
    zdControl::OnLostFocus(args);
    // Puts the Focus state back at once instead of waiting for the next frame.
    if (IndexOf(args.LostFocus.Get()) >= 0) showSelectedTab();
}

void zdTabstrip::OnKeyDown(zdKeyEventArgs& args) {
    if (args.Used) return;
    const bool back = args.KeyCode == zdKeyCode::LeftArrow || (args.KeyCode == zdKeyCode::Tab && args.Shift);
    const bool forward = args.KeyCode == zdKeyCode::RightArrow || (args.KeyCode == zdKeyCode::Tab && !args.Shift);
    if (!allowKeyboardNavigation || (!back && !forward)) {
        zdControl::OnKeyDown(args);
        return;
    }
    // Stepping back stops at 0, because -1 would mean no tab. Stepping forward may go one too far:
    // from the last of three tabs it asks for 3, which selectTabByIndex clamps back to 2 and
    // ignores.
    const int wanted = back ? std::max(0, selectedIndex - 1) : selectedIndex + 1;
    if (wanted != selectedIndex) selectTabByIndex(wanted);
    // The key counts as used even at either end of the row, where the selection does not move.
    args.Use();
}

// Tabs that change

void zdTabstrip::OnTabChanged() {
    // Moving tabs in arrangeTabs raises PositionChanged, which arrives here; without this test the
    // arrangement would call itself again.
    if (IsPerformingLayout() || IsLayoutSuspended()) return;
    arrangeTabs();
    Invalidate();
}

void zdTabstrip::OnControlAdded(zdControl& child) {
    zdControl::OnControlAdded(child);
    // Each handler is registered under this strip, the key by which OnControlRemoved takes it off
    // again.
    child.IsVisibleChanged.Add(this, [this](zdControl&, bool) { OnTabChanged(); });
    child.PositionChanged.Add(this, [this](zdControl&, Vec2) { OnTabChanged(); });
    child.SizeChanged.Add(this, [this](zdControl&, Vec2) { OnTabChanged(); });
    child.ZOrderChanged.Add(this, [this](zdControl&, int) { OnTabChanged(); });
    arrangeTabs();
}

void zdTabstrip::OnControlRemoved(zdControl& child) {
    zdControl::OnControlRemoved(child);
    // The handlers hold a pointer to the strip, so a child that leaves must not keep them.
    child.IsVisibleChanged.RemoveAll(this);
    child.PositionChanged.RemoveAll(this);
    child.SizeChanged.RemoveAll(this);
    child.ZOrderChanged.RemoveAll(this);
    arrangeTabs();
}

void zdTabstrip::OnRebuildRenderData() {
    zdBackground::Draw(*this, *renderData, Atlas(), backgroundSprite,
                       ApplyOpacity(IsEnabled() ? color : disabledColor));
}

// Hooks

void zdTabstrip::OnEnabled() {
    zdControl::OnEnabled();
    if (size == Vec2(0)) SetSize(DEFAULT_SIZE);
    // The tabs that joined before the strip was switched on count, or the authored selection would be lost.
    updateControlHierarchy(true);
    // An authored -1 becomes the first tab, and an index past the end becomes the last. An index
    // already in range changes nothing here, and OnFrame then gives its button the Focus state.
    selectTabByIndex(std::max(selectedIndex, 0));
}

void zdTabstrip::OnFrame() {
    zdControl::OnFrame();
    if (isControlInvalidated) arrangeTabs();
    showSelectedTab();
}
