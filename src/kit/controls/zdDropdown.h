// A closed field that shows its selected item and opens a list of all items as a popup: a list box that it makes as a
// top-level control of its manager, places below or above itself and keeps in step with its selection. The popup
// closes on a press outside it, on losing the focus, on Escape or Return, and on a click on an item.
//
// Opening and closing are told through DropdownOpen and DropdownClose, whose handlers may keep the closed popup alive,
// and through the signals "OnDropdownOpen" and "OnDropdownClose", which a popup animation hears.
#pragma once

#include <string>
#include <vector>

#include "kit/controls/zdFontFollower.h"
#include "kit/controls/zdTextShadow.h"
#include "kit/core/zdInteractiveBase.h"
#include "kit/text/fonts/IRendersText.h"

class zdListbox;
class zdScrollbar;

class zdDropdown : public zdInteractiveBase,
                   public IZDMultiRender,
                   public IRendersText,
                   public zdTextShadow<zdDropdown> {
public:
    enum class PopupListPosition { Below, Above, Automatic };
    /// (dropdown, popup, overridden): a close handler that sets `overridden` keeps the popup from being destroyed.
    using PopupEventHandler = engine::Event<zdDropdown&, zdListbox&, bool&>;

    static void Describe(engine::TypeBuilder<zdDropdown>& type);

    zdDropdown();

    PopupEventHandler DropdownOpen, DropdownClose;
    PropertyChangedEventHandler<int> SelectedIndexChanged;

    zdFontBase* Font() const;
    void SetFont(zdFontBase* value);

    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int value);
    std::optional<std::string> SelectedValue() const;
    /// Quietly.
    void SetSelectedValue(const std::string& value);
    const std::vector<std::string>& Items() const { return items; }
    void SetItems(const std::vector<std::string>& value);
    void AddItem(const std::string& text) { items.push_back(text); }

    zdControl* TriggerButton() const { return triggerButton.Get(); }
    void SetTriggerButton(zdControl* value);
    zdScrollbar* ListScrollbar() const;
    void SetListScrollbar(zdScrollbar* value);

    const std::string& ListBackground() const { return listBackground; }
    void SetListBackground(const std::string& value);
    const std::string& ItemHighlight() const { return itemHighlight; }
    void SetItemHighlight(const std::string& value);
    const std::string& ItemHover() const { return itemHover; }
    void SetItemHover(const std::string& value) { Change(itemHover, value); }
    int ItemHeight() const { return itemHeight; }
    void SetItemHeight(int value);
    PopupListPosition ListPosition() const { return listPosition; }
    void SetListPosition(PopupListPosition value);
    float TextScale() const { return textScale; }
    void SetTextScale(float value);
    engine::Color32 TextColor() const { return textColor; }
    void SetTextColor(engine::Color32 value);
    engine::Color32 DisabledTextColor() const { return disabledTextColor; }
    void SetDisabledTextColor(engine::Color32 value);
    /// Pixels, x right and y down.
    engine::Vec2 ListOffset() const { return listOffset; }
    void SetListOffset(engine::Vec2 value);
    const zdMargins& TextFieldPadding() const { return textFieldPadding; }
    void SetTextFieldPadding(zdMargins value);
    const zdMargins& ListPadding() const { return listPadding; }
    void SetListPadding(zdMargins value);
    /// 0 takes the dropdown's width.
    int MaxListWidth() const { return listWidth; }
    void SetMaxListWidth(int value) { listWidth = value; }
    int MaxListHeight() const { return listHeight; }
    void SetMaxListHeight(int value);
    bool OpenOnMouseDown() const { return openOnMouseDown; }
    void SetOpenOnMouseDown(bool value) { openOnMouseDown = value; }
    bool ClickWhenSpacePressed() const { return clickWhenSpacePressed; }
    void SetClickWhenSpacePressed(bool value) { clickWhenSpacePressed = value; }

    /// The open popup, or none.
    zdListbox* Popup() const;
    void OpenPopup();
    void ClosePopup() { ClosePopup(true); }

    virtual const zdList<zdRenderData*>* RenderMultiple() override;
    virtual void UpdateFontInfo() override;
    virtual void OnSelectedIndexChanged();

    void OnMouseWheel(zdMouseEventArgs& args) override;
    void OnMouseDown(zdMouseEventArgs& args) override;
    void OnKeyDown(zdKeyEventArgs& args) override;

    void OnEnabled() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

protected:
    void OnLocalize() override;

private:
    void ClosePopup(bool allowOverride);
    void Toggle(bool wasOpen);
    engine::Vec2 calculatePopupSize() const;
    engine::Vec3 calculatePopupPosition(float popupHeight) const;
    void AddScrollbar(zdListbox& list, engine::Vec2 listSize);
    void ListenToPopup(zdListbox& list);
    void IgnorePopup(zdListbox& list);
    void ListenToTrigger();
    bool IsPressOnOwnParts() const;
    void renderText();
    void OnFontTextureRebuilt();

    mutable engine::Ref<zdFontBase> font;
    int selectedIndex = -1;
    engine::Ref<zdControl> triggerButton;
    engine::Color32 disabledTextColor{127, 127, 127, 255};
    engine::Color32 textColor = engine::WHITE32;
    float textScale = 1;
    zdMargins textFieldPadding;
    PopupListPosition listPosition = PopupListPosition::Below;
    int listWidth = 0;
    int listHeight = 200;
    zdMargins listPadding;
    engine::Ref<zdScrollbar> listScrollbar;
    int itemHeight = 25;
    std::string itemHighlight;
    std::string itemHover;
    std::string listBackground;
    engine::Vec2 listOffset{0};
    std::vector<std::string> items;
    bool openOnMouseDown = true;
    bool clickWhenSpacePressed = true;

    engine::Ref<zdControl> listenedTrigger;
    bool openBeforeTriggerPress = false;
    engine::Ref<zdListbox> popup;
    zdFontFollower fontFollower;
    zdPooled<zdRenderData> textRenderData;
    zdPooled<zdList<zdRenderData*>> buffers;
};

inline engine::EnumNames NamesOf(zdDropdown::PopupListPosition) {
    return {"Below", "Above", "Automatic"};
}
