// The kit's list of text rows, of which one may be selected. It draws its background, a hover highlight that can glide
// from row to row, a selection highlight and the rows, clipped to its inner area, and scrolls by the wheel, by touch
// drags, by the keys and by a scrollbar that it keeps in step. The dropdown opens one as its popup.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/controls/zdFontFollower.h"
#include "kit/controls/zdTextShadow.h"
#include "kit/core/zdInteractiveBase.h"
#include "kit/text/fonts/IRendersText.h"

class zdScrollbar;

class zdListbox : public zdInteractiveBase, public IZDMultiRender, public IRendersText, public zdTextShadow<zdListbox> {
public:
    static void Describe(engine::TypeBuilder<zdListbox>& type);

    zdListbox();
    ~zdListbox() override;

    PropertyChangedEventHandler<int> SelectedIndexChanged;
    PropertyChangedEventHandler<int> ItemClicked;

    zdFontBase* Font() const;
    void SetFont(zdFontBase* value);

    /// Pixels from the top, held to the content.
    float ScrollPosition() const { return scrollPosition; }
    void SetScrollPosition(float value);

    const std::vector<std::string>& Items() const { return items; }
    /// Rows written anew scroll back to the top, even with the same texts; the selection stays.
    void SetItems(const std::vector<std::string>& value);
    void AddItem(const std::string& text);

    /// -1 for none.
    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int value);
    std::optional<std::string> SelectedItem() const;
    std::optional<std::string> SelectedValue() const { return SelectedItem(); }
    /// Selects the first row of that text, or none, quietly.
    void SetSelectedValue(const std::string& value);

    zdTextAlignment ItemAlignment() const { return itemAlignment; }
    void SetItemAlignment(zdTextAlignment value) { Change(itemAlignment, value); }
    const std::string& ItemHighlight() const { return itemHighlight; }
    void SetItemHighlight(const std::string& value) { Change(itemHighlight, value); }
    const std::string& ItemHover() const { return itemHover; }
    void SetItemHover(const std::string& value) { Change(itemHover, value); }
    engine::Color32 ItemTextColor() const { return itemTextColor; }
    void SetItemTextColor(engine::Color32 value) { Change(itemTextColor, value); }
    float ItemTextScale() const { return itemTextScale; }
    void SetItemTextScale(float value);
    /// At least 1; a new height scrolls back to the top.
    int ItemHeight() const { return itemHeight; }
    void SetItemHeight(int value);
    const zdMargins& ListPadding() const { return listPadding; }
    void SetListPadding(zdMargins value);
    const zdMargins& ItemPadding() const { return itemPadding; }
    void SetItemPadding(zdMargins value);
    bool AnimateHover() const { return animateHover; }
    void SetAnimateHover(bool value) { animateHover = value; }
    zdTextScaleMode TextScaleMode() const { return textScaleMode; }
    void SetTextScaleMode(zdTextScaleMode value);

    zdScrollbar* Scrollbar() const;
    void SetScrollbar(zdScrollbar* value);

    /// Scrolls as little as it takes to show the row.
    void EnsureVisible(int index);

    virtual const zdList<zdRenderData*>* RenderMultiple() override;
    virtual void UpdateFontInfo() override;
    virtual void OnSelectedIndexChanged();
    virtual void OnItemClicked();

    void OnMouseEnter(zdMouseEventArgs& args) override;
    void OnMouseLeave(zdMouseEventArgs& args) override;
    void OnMouseMove(zdMouseEventArgs& args) override;
    void OnMouseWheel(zdMouseEventArgs& args) override;
    void OnMouseDown(zdMouseEventArgs& args) override;
    void OnMouseUp(zdMouseEventArgs& args) override;
    void OnKeyDown(zdKeyEventArgs& args) override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

protected:
    void OnLocalize() override;

private:
    float InnerHeight() const;
    float ConstrainScroll(float position) const;
    int Count() const { return static_cast<int>(items.size()); }
    float TextScaleMultiplier() const;
    void synchronizeScrollbarValues();
    void attachScrollbarEvents();
    void detachScrollbarEvents();
    void updateItemHover(const zdMouseEventArgs& args);
    void selectItemUnderMouse(const zdMouseEventArgs& args);
    bool renderHover();
    void renderSelection();
    void RenderBand(const std::string& itemName, float top);
    void renderItems();
    void clipQuads(zdRenderData& buffer, int startIndex) const;
    void OnFontTextureRebuilt();

    mutable engine::Ref<zdFontBase> font;
    zdMargins listPadding;
    int selectedIndex = -1;
    engine::Color32 itemTextColor = engine::WHITE32;
    float itemTextScale = 1;
    int itemHeight = 25;
    zdMargins itemPadding;
    std::vector<std::string> items;
    std::string itemHighlight;
    std::string itemHover;
    engine::Ref<zdScrollbar> scrollbar;
    bool animateHover = false;
    zdTextScaleMode textScaleMode = zdTextScaleMode::None;
    zdTextAlignment itemAlignment = zdTextAlignment::Left;

    engine::Ref<zdScrollbar> attachedScrollbar;  // whose events the list follows
    float scrollPosition = 0;
    int hoverIndex = -1;
    float hoverTweenLocation = 0;  // pixels from the first row
    engine::Vec2 touchStartPosition{0};
    engine::Vec2 startSize{0};
    zdFontFollower fontFollower;
    zdPooled<zdRenderData> textRenderData;
    zdPooled<zdList<zdRenderData*>> buffers;
};
