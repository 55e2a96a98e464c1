// The base of every control. The tree of controls mirrors the tree of objects: a control must sit directly below
// another control or below a zdGUIManager. It measures itself in the pixels of its manager's design screen.
//
// Changes and input reach listeners in two ways. Code subscribes to the events. Scene scripts just describe a method
// with the name of a signal ("OnClick") that takes the signal's arguments, the control first, or none at all.
// Input then bubbles to the parents, whose signals and events stay silent once the arguments have been used.
//
// A derived control that overrides a hook or a handler calls the base's. The bodies are in control/, by topic.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "engine/scene/Inspection.h"
#include "engine/scene/Object.h"
#include "kit/core/IZDControlHost.h"
#include "kit/core/zdChange.h"
#include "kit/core/zdEventArgs.h"
#include "kit/core/zdExtensions.h"
#include "kit/core/zdRenderData.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

class zdGUIManager;

using ChildControlEventHandler = engine::Event<zdControl& /*container*/, zdControl& /*child*/>;
using ControlCallbackHandler = engine::Event<zdControl&>;
using ControlMultiTouchEventHandler = engine::Event<zdControl&, zdTouchEventArgs&>;
using DragEventHandler = engine::Event<zdControl&, zdDragEventArgs&>;
using FocusEventHandler = engine::Event<zdControl&, zdFocusEventArgs&>;
using KeyPressHandler = engine::Event<zdControl&, zdKeyEventArgs&>;
using MouseEventHandler = engine::Event<zdControl&, zdMouseEventArgs&>;
template <class T>
using PropertyChangedEventHandler = engine::Event<zdControl&, T>;

using zdControlList = zdList<engine::Ref<zdControl>>;

/// The left, right, bottom and top edge of a rectangle in the world, all facing inwards.
using zdClipPlanes = std::array<engine::Plane, 4>;

class zdControl : public engine::Component, public IZDControlHost, public engine::ITapTarget {
public:
    class AnchorLayout;

    static constexpr float MINIMUM_OPACITY = 0.0125f;

    static void Describe(engine::TypeBuilder<zdControl>& type);

    ~zdControl() override;

    /// Every enabled control, in the order of enabling.
    static const zdControlList& ActiveInstances();

    // Hierarchy

    zdControl* Parent() const { return parent.Get(); }
    /// The controls on the active child objects, back to front. Use ForEachChild when the walk calls out.
    const zdControlList& Controls() const { return controls; }
    /// Visits the children that there are now and skips those that are gone by their turn.
    void ForEachChild(auto&& visit) const {
        if (controls.IsEmpty()) return;
        const zdPooled<zdControlList> snapshot = controls.Clone();
        for (const engine::Ref<zdControl>& child : *snapshot) {
            if (child) visit(*child);
        }
    }

    using IZDControlHost::AddControl;
    zdControl& AddControl(const engine::Type& controlType) override;
    void AddControl(zdControl& child) override;
    zdControl& AddPrefab(const engine::Object& prefab) override;
    /// The child's object stays where it is.
    void RemoveControl(zdControl& child);

    /// This control or a descendant by the name of its object, nearer ones first. Inactive objects are not searched.
    zdControl* Find(std::string_view name) { return Find(name, engine::TypeOf<zdControl>()); }
    template <class T>
    T* Find(std::string_view name) {
        return static_cast<T*>(Find(name, engine::TypeOf<T>()));
    }
    using ControlsByName = std::map<std::string, engine::Ref<zdControl>, std::less<>>;
    /// This control and its descendants by the names of their objects, each name held by the control that Find gives
    /// for it: the tree walked once, for a caller with many names to look up. The walk is kept, and made again only
    /// once an object has been linked, unlinked, renamed, switched or given or stripped of a component, or a list of
    /// children has changed; what a caller holds stays as it was.
    std::shared_ptr<const ControlsByName> FindAll();

    zdControl& GetRootContainer();
    /// Whether `child` is this control or lies below it.
    bool Contains(const zdControl* child) const;
    bool IsTopLevelControl(const zdGUIManager& manager) const;

    /// The manager above it, or else the first that is enabled.
    zdGUIManager* GetManager() const;
    zdGUIManager* GUIManager() const { return GetManager(); }
    engine::Camera* GetCamera() const;

    // Order

    /// The place among its siblings; higher ones are drawn later, and negative ones last of all.
    int ZOrder() const { return zindex; }
    void SetZOrder(int value);
    void SetControlIndex(zdControl& child, int zorder);
    virtual void BringToFront();
    virtual void SendToBack();
    void RebuildControlOrder();
    virtual int CompareTo(const zdControl& other) const;

    /// Its number when the whole screen is counted depth first.
    int RenderOrder() const { return renderOrder; }
    void setRenderOrder(int& order);

    // State

    /// Whether it and all its ancestors are enabled. A disabled control is still drawn, but takes no input.
    bool IsEnabled() const;
    void SetIsEnabled(bool value);
    void Enable() { SetIsEnabled(true); }
    void Disable() { SetIsEnabled(false); }

    /// Whether it and all its ancestors are visible.
    bool IsVisible() const;
    void SetIsVisible(bool value);
    bool GetIsVisibleRaw() const { return isVisible; }
    void Show() { SetIsVisible(true); }
    void Hide() { SetIsVisible(false); }

    /// Whether pointers can hit it. A change takes effect when the screen is next drawn.
    virtual bool IsInteractive() const { return isInteractive; }
    virtual void SetIsInteractive(bool value);

    float Opacity() const { return color.a / 255.0f; }
    void SetOpacity(float value);
    /// Its opacity times that of every ancestor.
    float CalculateOpacity() const;
    engine::Color32 ApplyOpacity(engine::Color32 rawColor) const;

    /// The tint, whose alpha is the opacity. Setting it leaves the opacity alone.
    engine::Color32 Color() const { return color; }
    void SetColor(engine::Color32 value);
    engine::Color32 DisabledColor() const { return disabledColor; }
    void SetDisabledColor(engine::Color32 value) { Change(disabledColor, value); }

    bool ClipChildren() const { return clipChildren; }
    void SetClipChildren(bool value) { Change(clipChildren, value); }

    const std::string& Tooltip() const { return tooltip; }
    void SetTooltip(const std::string& value) { Change(tooltip, value); }

    /// Free for whoever uses the control.
    const engine::Value& Tag() const { return tag; }
    void SetTag(engine::Value value) { tag = std::move(value); }

    bool ContainsMouse() const { return isMouseHovering; }

    /// Whether its texts and sprite names are keys of the language table.
    bool IsLocalized() const { return isLocalized; }
    void SetIsLocalized(bool value);
    void Localize();
    std::string getLocalizedValue(const std::string& key);

    // Focus

    virtual bool CanFocus() const { return canFocus && IsInteractive(); }
    virtual void SetCanFocus(bool value) { canFocus = value; }
    virtual bool HasFocus() const;
    /// Whether it or a descendant has the focus.
    virtual bool ContainsFocus() const;
    void Focus();
    void Unfocus();

    /// Whether it takes the focus when it becomes enabled or visible.
    bool AutoFocus() const { return autoFocus; }
    void SetAutoFocus(bool value);

    /// -1 leaves it out of the tab order.
    int TabIndex() const { return tabIndex; }
    void SetTabIndex(int value);

    // Size and position

    /// World units per pixel.
    float PixelsToUnits() const;

    /// Setting it respects the limits, and ignores a change of one pixel or less.
    engine::Vec2 Size() const { return size; }
    void SetSize(engine::Vec2 value);
    float Width() const { return size.x; }
    void SetWidth(float value) { SetSize({value, size.y}); }
    float Height() const { return size.y; }
    void SetHeight(float value) { SetSize({size.x, value}); }

    engine::Vec2 MinimumSize() const { return minSize; }
    void SetMinimumSize(engine::Vec2 value);
    /// 0 on an axis is no limit.
    engine::Vec2 MaximumSize() const { return maxSize; }
    void SetMaximumSize(engine::Vec2 value);
    virtual engine::Vec2 CalculateMinimumSize() { return minSize; }

    /// Changing it moves neither the control nor its children on the screen.
    zdPivotPoint Pivot() const { return pivot; }
    void SetPivot(zdPivotPoint value);

    /// The upper-left corner from the parent object's origin, with y up.
    engine::Vec3 Position() const;
    void SetPosition(engine::Vec3 value);
    /// The upper-left corner from that of the parent control or the screen, with y down.
    engine::Vec3 RelativePosition() const;
    void SetRelativePosition(engine::Vec3 value);
    /// The upper-left corner from that of the screen, with y down.
    engine::Vec3 GetAbsolutePosition() const;

    void MakePixelPerfect(bool recursive = true);

    // Anchor layout

    zdAnchorStyle Anchor();
    void SetAnchor(zdAnchorStyle value);

    /// Places and sizes the control from its margins.
    void PerformLayout();
    /// Records the margins from where the control is now.
    void ResetLayout(bool recursive = false, bool force = false);
    /// These nest, and cover all descendants. A layout that was asked for meanwhile runs at the last resume.
    void SuspendLayout();
    void ResumeLayout();
    bool IsLayoutSuspended() const;
    bool IsPerformingLayout() const;

    // In the world and on the screen

    /// Upper left, upper right, lower left, lower right.
    std::array<engine::Vec3, 4> GetCorners() const;
    engine::Vec3 GetCenter() const;
    engine::Bounds GetBounds() const;
    /// In screen pixels from the upper left; empty without a camera.
    engine::Rect GetScreenRect() const;

    /// What its children are clipped to while ClipChildren is on.
    virtual std::optional<zdClipPlanes> GetClippingPlanes() const;
    virtual zdMargins GetClipPadding() const { return zdRectOffsetExtensions::Empty; }
    /// Whether a world point passes this control's own clipping, if it does any.
    bool IsInsideClipRegion(engine::Vec3 point) const;

    /// Whether the ray meets the control's plane, and does so inside its clip region. The rectangle is not tested.
    bool HitTest(const engine::Ray& ray) const;
    // Where a ray meets the control, in pixels from the upper-left corner with y down; ZD_NOWHERE for a miss.
    /// Not held to the rectangle, and never negative: it gives distances.
    engine::Vec2 GetHitPosition(const engine::Ray& ray) const;
    /// Held to the rectangle.
    bool GetHitPosition(const engine::Ray& ray, engine::Vec2& position) const;
    /// Held to the rectangle.
    engine::Vec2 GetHitPosition(const zdMouseEventArgs& args) const;

    /// How much larger than the control its hit zone is.
    engine::Vec2 HotZoneScale() const { return hotZoneScale; }
    void SetHotZoneScale(engine::Vec2 value);
    engine::BoxCollider* CachedCollider() const;
    void updateCollider();

    /// Its rectangle in screen pixels from the lower left; none unless it was drawn, and on the screen.
    std::optional<engine::Rect> GetShownArea() const;
    std::optional<engine::Rect> GetTapArea() override;

    // Rendering

    /// Asks for the control to be rebuilt and the screen to be drawn anew.
    virtual void Invalidate();
    bool IsInvalid() const { return isControlInvalidated; }
    /// Changes with every invalidation and every move.
    std::uint32_t Version() const { return version; }
    void updateVersion();
    /// Its buffer, rebuilt if need be; none while it is hidden or switched off.
    zdRenderData* Render();

    // Signals

    bool AllowSignalEvents() const { return allowSignalEvents; }
    void SetAllowSignalEvents(bool value) { allowSignalEvents = value; }

    /// Calls the method `name` of the other switched-on components of an object, with the control put in front of the
    /// arguments unless it is there already. Returns whether any had the method.
    template <class... Args>
    bool Signal(engine::Object* target, std::string_view name, Args&&... args) {
        if (!HasListener(target, name)) return false;
        const std::array values{engine::ToValue(*this), engine::ToValue(std::forward<Args>(args))...};
        return Dispatch(*target, name, values);
    }

    /// To its own object.
    template <class... Args>
    bool Signal(std::string_view name, Args&&... args) {
        return Signal(&GetObject(), name, std::forward<Args>(args)...);
    }

    /// To its own object and then to each object above it, until one has the method.
    template <class... Args>
    bool SignalHierarchy(std::string_view name, Args&&... args) {
        const std::array values{engine::ToValue(*this), engine::ToValue(std::forward<Args>(args))...};
        return DispatchUpwards(name, values);
    }

    void RemoveEventHandlers(std::string_view eventName);
    /// Those of derived controls too, as far as they are described.
    void RemoveAllEventHandlers();

    /// Acts as if its centre had been clicked.
    void DoClick();

    // Input handlers. Each sends the signal of its name, raises its event and passes the arguments to the parent.

    virtual void OnMouseEnter(zdMouseEventArgs& args);
    virtual void OnMouseLeave(zdMouseEventArgs& args);
    virtual void OnMouseMove(zdMouseEventArgs& args);
    virtual void OnMouseHover(zdMouseEventArgs& args);
    virtual void OnMouseWheel(zdMouseEventArgs& args);
    virtual void OnMouseDown(zdMouseEventArgs& args);
    virtual void OnMouseUp(zdMouseEventArgs& args);
    virtual void OnClick(zdMouseEventArgs& args);
    /// Comes in place of the second of two quick clicks.
    virtual void OnDoubleClick(zdMouseEventArgs& args);
    virtual void OnMultiTouch(zdTouchEventArgs& args);
    virtual void OnMultiTouchEnd();

    virtual void OnDragStart(zdDragEventArgs& args);
    virtual void OnDragEnd(zdDragEventArgs& args);
    virtual void OnDragDrop(zdDragEventArgs& args);
    virtual void OnDragEnter(zdDragEventArgs& args);
    virtual void OnDragLeave(zdDragEventArgs& args);
    virtual void OnDragOver(zdDragEventArgs& args);

    virtual void OnKeyPress(zdKeyEventArgs& args);
    virtual void OnKeyDown(zdKeyEventArgs& args);
    virtual void OnKeyUp(zdKeyEventArgs& args);
    virtual void OnTabKeyPressed(zdKeyEventArgs& args);

    virtual void OnGotFocus(zdFocusEventArgs& args);
    virtual void OnLostFocus(zdFocusEventArgs& args);
    /// The focus enters or leaves this control's subtree. These two do not bubble.
    virtual void OnEnterFocus(zdFocusEventArgs& args);
    virtual void OnLeaveFocus(zdFocusEventArgs& args);

    /// The manager calls this for each of its controls, children first.
    virtual void OnResolutionChanged(engine::Vec2 previousResolution, engine::Vec2 currentResolution);

    // The engine's hooks

    /// Knows `rect: [x, y, width, height]` and `anchor`.
    bool ReadShorthand(std::string_view key, const engine::Node& objectEntry) override;
    void OnLoaded() override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnAppQuit() override;

protected:
    zdControl();

    /// Stores a value that differs and invalidates the control. Returns whether it differed.
    template <class T>
    bool Change(T& field, const std::type_identity_t<T>& value) {
        return zdChange(*this, field, value);
    }

    /// A drawing control sets the material of `renderData`, which is empty, and appends its quads.
    virtual void OnRebuildRenderData() {}
    virtual void OnLocalize() {}

    virtual void OnControlAdded(zdControl& child);
    virtual void OnControlRemoved(zdControl& child);
    virtual void OnPositionChanged();
    virtual void OnSizeChanged();
    virtual void OnPivotChanged();
    virtual void OnAnchorChanged();
    virtual void OnOpacityChanged();
    virtual void OnColorChanged();
    virtual void OnZOrderChanged();
    virtual void OnTabIndexChanged();
    virtual void OnIsVisibleChanged();
    virtual void OnIsEnabledChanged();

    // Only the event: no signal and no bubbling.
    void raiseMouseDownEvent(zdMouseEventArgs& args) { MouseDown.Raise(*this, args); }
    void raiseMouseMoveEvent(zdMouseEventArgs& args) { MouseMove.Raise(*this, args); }
    void raiseMouseWheelEvent(zdMouseEventArgs& args) { MouseWheel.Raise(*this, args); }
    void raiseSizeChangedEvent() { SizeChanged.Raise(*this, size); }

    /// A direction of the control's own in the world, scaled as its manager is.
    engine::Vec3 getScaledDirection(engine::Vec3 direction) const;
    /// An offset in pixels, with y down, as a vector in the world.
    engine::Vec3 transformOffset(engine::Vec3 offset) const;
    /// The planes of its rectangle, moved inwards by `inset`.
    zdClipPlanes GetEdgePlanes(const zdMargins& inset) const;

    void updateControlHierarchy(bool force = false);
    void ensureLayoutExists();

private:
    friend class zdBatcher;

    // What every frame reads comes first, to share a cache line with the component's own state.
    bool isControlInitialized = false;
    int cachedChildCount = 0;
    const engine::Object* cachedParentTransform = nullptr;  // only compared, never followed
    std::unique_ptr<AnchorLayout> layout;

protected:
    bool isEnabled = true;
    bool isVisible = true;
    bool isInteractive = true;
    bool isLocalized = false;
    bool canFocus = false;
    bool autoFocus = false;
    bool clipChildren = false;
    bool allowSignalEvents = true;
    bool isControlInvalidated = true;
    bool isMouseHovering = false;
    bool isDisposing = false;
    bool shutdownInProgress = false;

    zdAnchorStyle anchorStyle = zdAnchorStyle::None;
    zdPivotPoint pivot = zdPivotPoint::TopLeft;
    int zindex = INT_MAX;
    int tabIndex = -1;
    int renderOrder = -1;
    engine::Color32 color = engine::WHITE32;
    engine::Color32 disabledColor = engine::WHITE32;
    engine::Vec2 size{0};
    engine::Vec2 minSize{0};
    engine::Vec2 maxSize{0};
    engine::Vec2 hotZoneScale{1};

    engine::Ref<zdControl> parent;
    zdControlList controls;
    zdPooled<zdRenderData> renderData;
    std::string tooltip;
    std::string localizationKey;  // from which a text control translated its text

private:
    zdControl* Find(std::string_view name, const engine::Type& type);
    void AddDescendants(ControlsByName& found);
    /// Counts the changes to any control's list of children or to its order.
    inline static std::uint64_t childListsGeneration = 0;
    struct FoundByName {
        std::uint64_t objects = 0;
        std::uint64_t childLists = 0;
        std::shared_ptr<const ControlsByName> controls;
    };
    FoundByName foundByName;
    void Adopt(zdControl& child);
    void SortIntoChildren(zdControl& child);
    void MoveChild(zdControl& child, int zorder);
    void RenumberChildren();
    void initializeControl();
    /// This control under the interface of one that draws with several buffers, or none.
    IZDMultiRender* AsMultiRender();
    void FollowNewParent();
    void FollowTransform();
    void LeaveParent();

    bool HasListener(const engine::Object* target, std::string_view name) const;
    bool Dispatch(engine::Object& target, std::string_view name, engine::Arguments arguments);
    bool DispatchUpwards(std::string_view name, engine::Arguments arguments);
    void doAutoFocus();
    engine::Routine focusOnNextFrame();

    engine::BoxCollider* FindOrAddCollider();
    void MoveTo(engine::Vec3 localPosition);
    std::optional<engine::Vec3> FindHitPoint(const engine::Ray& ray) const;
    engine::Vec2 ToHitPosition(const engine::Ray& ray, bool clamp) const;
    void TakeAuthoredPlace();

    std::uint32_t version = 0;
    /// Its index among the objects of its file while that decides its depth; -1 once anything else has.
    int fileOrder = -1;
    int drawnIndex = -1;  // among the controls of the last pass that reached it
    bool languageManagerChecked = false;
    bool performingLayout = false;
    bool refreshingChildren = false;
    bool rendering = false;

    engine::Vec3 cachedPosition{ZD_NOWHERE};
    engine::Quat cachedRotation;
    engine::Vec3 cachedScale{1};
    mutable float cachedPixelSize = 0;
    mutable engine::Ref<zdGUIManager> cachedManager;
    engine::Ref<engine::BoxCollider> _cachedCollider;
    std::optional<IZDMultiRender*> multiRender;  // this control under that interface, once asked
    engine::Value tag;

public:
    ChildControlEventHandler ControlAdded, ControlRemoved;
    FocusEventHandler GotFocus, EnterFocus, LostFocus, LeaveFocus;
    PropertyChangedEventHandler<bool> ControlShown, ControlHidden, IsVisibleChanged, IsEnabledChanged;
    PropertyChangedEventHandler<int> TabIndexChanged, ZOrderChanged;
    PropertyChangedEventHandler<engine::Vec2> PositionChanged, SizeChanged;
    PropertyChangedEventHandler<engine::Color32> ColorChanged;
    PropertyChangedEventHandler<float> OpacityChanged;
    PropertyChangedEventHandler<zdAnchorStyle> AnchorChanged;
    PropertyChangedEventHandler<zdPivotPoint> PivotChanged;
    DragEventHandler DragStart, DragEnd, DragDrop, DragEnter, DragLeave, DragOver;
    KeyPressHandler KeyPress, KeyDown, KeyUp;
    ControlMultiTouchEventHandler MultiTouch;
    ControlCallbackHandler MultiTouchEnd;
    MouseEventHandler MouseEnter, MouseMove, MouseHover, MouseLeave, MouseDown, MouseUp, MouseWheel, Click, DoubleClick;
};
