// A clipping container whose children are larger than its window onto them. It scrolls by moving its children, whole
// pixels at a time, for its scrollbars, the wheel, the arrow keys, drags with optional momentum and a descendant that
// takes the focus. It can arrange its children in rows or columns itself, and show a long list of items through a few
// tiles that it recycles as they scroll out of view.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflection/Value.h"
#include "kit/core/zdControl.h"

class zdAtlas;
class zdPanel;
class zdScrollbar;

/// A behaviour on the template of a virtually scrolled tile: it shows one item of the list at a time.
class IZDVirtualScrollingTile {
public:
    virtual int VirtualScrollItemIndex() const = 0;
    virtual void SetVirtualScrollItemIndex(int index) = 0;
    virtual void OnScrollPanelItemVirtualize(const engine::Value& item) = 0;
    virtual zdPanel* GetZdPanel() = 0;

protected:
    ~IZDVirtualScrollingTile() = default;
};

/// One run of virtual scrolling: the items and the tiles that show some of them.
struct zdVirtualScrollData {
    std::vector<engine::Value> BackingList;
    std::vector<engine::Ref<zdControl>> Tiles;  // in the order they were made
    zdMargins ItemPadding;
    engine::Vec2 LastScrollPosition{0};
    engine::Ref<zdControl> DummyTop, DummyBottom;  // invisible, for the content's extent
    bool IsInitialized = false;
};

class zdScrollPanel : public zdControl {
public:
    enum class LayoutDirection { Horizontal, Vertical };

    static void Describe(engine::TypeBuilder<zdScrollPanel>& type);

    ~zdScrollPanel() override;

    PropertyChangedEventHandler<engine::Vec2> ScrollPositionChanged;

    zdAtlas* Atlas() const;
    void SetAtlas(zdAtlas* value);
    const std::string& BackgroundSprite() const { return backgroundSprite; }
    void SetBackgroundSprite(const std::string& value) { Change(backgroundSprite, value); }
    engine::Color32 BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(engine::Color32 value) { Change(backgroundColor, value); }

    bool AutoReset() const { return autoReset; }
    void SetAutoReset(bool value);
    bool AutoLayout() const { return autoLayout; }
    void SetAutoLayout(bool value);
    bool WrapLayout() const { return wrapLayout; }
    void SetWrapLayout(bool value);
    LayoutDirection FlowDirection() const { return flowDirection; }
    void SetFlowDirection(LayoutDirection value);
    const zdMargins& FlowPadding() const { return flowPadding; }
    void SetFlowPadding(zdMargins value);
    const zdMargins& ScrollPadding() const { return scrollPadding; }
    void SetScrollPadding(zdMargins value);

    /// Whole pixels, held between 0 and the end of the content. Every write is announced, changed or not.
    engine::Vec2 ScrollPosition() const { return scrollPosition; }
    void SetScrollPosition(engine::Vec2 value);
    int ScrollWheelAmount() const { return scrollWheelAmount; }
    void SetScrollWheelAmount(int value) { scrollWheelAmount = value; }
    zdControlOrientation WheelScrollDirection() const { return wheelDirection; }
    void SetWheelScrollDirection(zdControlOrientation value) { wheelDirection = value; }
    bool ScrollWithArrowKeys() const { return scrollWithArrowKeys; }
    void SetScrollWithArrowKeys(bool value) { scrollWithArrowKeys = value; }
    bool UseScrollMomentum() const { return useScrollMomentum; }
    void SetUseScrollMomentum(bool value);

    zdScrollbar* HorzScrollbar() const;
    void SetHorzScrollbar(zdScrollbar* value);
    zdScrollbar* VertScrollbar() const;
    void SetVertScrollbar(zdScrollbar* value);

    bool UseVirtualScrolling() const { return useVirtualScrolling; }
    void SetUseVirtualScrolling(bool value);
    bool AutoFitVirtualTiles() const { return autoFitVirtualTiles; }
    void SetAutoFitVirtualTiles(bool value) { autoFitVirtualTiles = value; }
    zdControl* VirtualScrollingTile() const;
    void SetVirtualScrollingTile(zdControl* value);

    /// Moves the children back to the upper-left corner, or lays them out again.
    void Reset();
    void ScrollIntoView(zdControl& control);
    void ScrollToTop();
    void ScrollToBottom();
    void ScrollToLeft();
    void ScrollToRight();
    /// Sizes the panel to reach the right and bottom edges of its children, plus the right and bottom scroll padding.
    void FitToContents();
    /// Moves the children together so that their bounds sit in the middle of the panel.
    void CenterChildControls();

    void Virtualize(const std::vector<engine::Value>& list, int startIndex = 0);
    void Virtualize(const std::vector<engine::Value>& list, zdControl& tile);
    void ResetVirtualScrollingData();
    const zdVirtualScrollData* GetVirtualScrollData() const { return virtualData ? &*virtualData : nullptr; }

    zdMargins GetClipPadding() const override { return scrollPadding; }
    std::optional<zdClipPlanes> GetClippingPlanes() const override;
    bool CanFocus() const override;

    void OnGotFocus(zdFocusEventArgs& args) override;
    void OnKeyDown(zdKeyEventArgs& args) override;
    void OnMouseEnter(zdMouseEventArgs& args) override;
    void OnMouseDown(zdMouseEventArgs& args) override;
    void OnDragStart(zdDragEventArgs& args) override;
    void OnMouseUp(zdMouseEventArgs& args) override;
    void OnMouseMove(zdMouseEventArgs& args) override;
    void OnMouseWheel(zdMouseEventArgs& args) override;
    void OnResolutionChanged(engine::Vec2 previousResolution, engine::Vec2 currentResolution) override;

    void OnEnabled() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

protected:
    void OnIsVisibleChanged() override;
    void OnSizeChanged() override;
    void OnControlAdded(zdControl& child) override;
    void OnControlRemoved(zdControl& child) override;
    void OnRebuildRenderData() override;

private:
    engine::Vec2 calculateViewSize() const;
    engine::Vec2 InnerSize() const;
    std::optional<engine::Vec2> calculateMinChildPosition() const;
    void scrollChildControls(engine::Vec2 change);
    void updateScrollbars();
    void AutoArrange();
    void OnChildChanged();
    void FollowScrollbars();
    void IgnoreScrollbars();
    bool IsLaidOut(const zdControl& child) const;

    // Virtual scrolling
    bool IsFlowVertical() const { return flowDirection == LayoutDirection::Vertical; }
    zdScrollbar* FlowScrollbar() const;
    zdControl& initTile();
    zdControl& MakeDummy();
    void LayTiles(int startIndex);
    void ShowItem(zdControl& tile, int index);
    void OnVirtualScroll(engine::Vec2 position);

    mutable engine::Ref<zdAtlas> atlas;
    std::string backgroundSprite;
    engine::Color32 backgroundColor = engine::WHITE32;
    bool autoReset = true;
    bool autoLayout = false;
    zdMargins scrollPadding;
    zdMargins flowPadding;
    LayoutDirection flowDirection = LayoutDirection::Horizontal;
    bool wrapLayout = false;
    engine::Vec2 scrollPosition{0};
    int scrollWheelAmount = 10;
    engine::Ref<zdScrollbar> horzScroll;
    engine::Ref<zdScrollbar> vertScroll;
    zdControlOrientation wheelDirection = zdControlOrientation::Horizontal;
    bool scrollWithArrowKeys = false;
    bool useScrollMomentum = false;
    bool useVirtualScrolling = false;
    bool autoFitVirtualTiles = true;
    engine::Ref<zdControl> virtualScrollingTile;

    bool initialized = false;
    bool resetNeeded = false;
    bool scrolling = false;
    bool isMouseDown = false;
    engine::Vec2 touchStartPosition{0};
    engine::Vec2 scrollMomentum{0};  // pixels a frame
    std::vector<engine::Ref<zdScrollbar>> followedScrollbars;
    std::optional<zdVirtualScrollData> virtualData;
    bool followsOwnScrolling = false;
};

inline engine::EnumNames NamesOf(zdScrollPanel::LayoutDirection) {
    return {"Horizontal", "Vertical"};
}
