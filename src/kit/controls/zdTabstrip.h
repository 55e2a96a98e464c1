// A row of tab buttons with one selected tab, which the strip keeps in the Focus state. A strip may name a tab
// container: selecting a tab then shows the page of the same place, and adding a tab adds a page.
#pragma once

#include <string>

#include "kit/core/zdControl.h"

class zdAtlas;
class zdButton;
class zdTabContainer;

class zdTabstrip : public zdControl {
public:
    static void Describe(engine::TypeBuilder<zdTabstrip>& type);

    PropertyChangedEventHandler<int> SelectedIndexChanged;

    zdAtlas* Atlas() const;
    void SetAtlas(zdAtlas* value);
    const std::string& BackgroundSprite() const { return backgroundSprite; }
    void SetBackgroundSprite(const std::string& value) { Change(backgroundSprite, value); }
    /// Around every tab.
    const zdMargins& LayoutPadding() const { return layoutPadding; }
    void SetLayoutPadding(zdMargins value);
    bool AllowKeyboardNavigation() const { return allowKeyboardNavigation; }
    void SetAllowKeyboardNavigation(bool value) { allowKeyboardNavigation = value; }

    /// -1 for none.
    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int value) { selectTabByIndex(value); }

    zdTabContainer* TabPages() const;
    /// Gives the container a page for every tab.
    void SetTabPages(zdTabContainer* value);

    /// A tab like the first, with a page of its own when there are pages.
    zdButton& AddTab(const std::string& text);
    void EnableTab(int index);
    void DisableTab(int index);

    /// For wiring a tab's click by hand: selects that tab.
    void OnClick(zdControl& sender, zdMouseEventArgs& args);
    virtual void OnSelectedIndexChanged();

    void OnGotFocus(zdFocusEventArgs& args) override;
    void OnLostFocus(zdFocusEventArgs& args) override;
    void OnClick(zdMouseEventArgs& args) override;
    void OnKeyDown(zdKeyEventArgs& args) override;

    void OnEnabled() override;
    void OnFrame() override;

protected:
    void OnControlAdded(zdControl& child) override;
    void OnControlRemoved(zdControl& child) override;
    void OnRebuildRenderData() override;

private:
    int IndexOf(const zdControl* child) const;
    void selectTabByIndex(int value);
    void arrangeTabs();
    void showSelectedTab();
    void OnTabChanged();

    mutable engine::Ref<zdAtlas> atlas;
    std::string backgroundSprite;
    zdMargins layoutPadding;
    engine::Vec2 scrollPosition{0};
    int selectedIndex = 0;
    engine::Ref<zdTabContainer> pageContainer;
    bool allowKeyboardNavigation = true;
};
