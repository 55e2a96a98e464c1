/*
 * Shows a window onto children larger than itself and scrolls by moving the children, while
 * scrollPosition records how far they have been moved. Keys, wheel, drags, momentum and scrollbars
 * all end in SetScrollPosition, which clamps, shifts the children, updates the bars and notifies.
 * Arranging and scrolling raise the same child signals that ask for a new arrangement, so the
 * scrolling flag and the suspended layout keep OnChildChanged quiet meanwhile. The scrollbars are
 * subscribed to on the first late frame, which also puts the panel at its start, and are let go in
 * OnDestroyed.
 */
#include "kit/controls/zdScrollPanel.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "kit/controls/zdBackground.h"
#include "kit/controls/zdChildLayout.h"
#include "kit/controls/zdPanel.h"
#include "kit/controls/zdScrollbar.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/sprites/zdAtlas.h"

using engine::Vec2;
using engine::Vec3;

namespace {

/// Pixels the pointer travels from the press before a drag scrolls.
constexpr float DRAG_THRESHOLD = 5;
/// Below this, in pixels a frame, momentum stops.
constexpr float SMALLEST_MOMENTUM = 0.25f;
// The share of momentum left after a frame, before the frame time in seconds is taken off.
constexpr float MOMENTUM_KEPT = 0.95f;
/// Far enough to reach the end of any content.
constexpr float FAR_END = 2147483648.0f;

Vec2 Round(Vec2 value) {
    return zdVectorExtensions::RoundToInt(value);
}

/// Suspends a control's anchor layout for a scope, also when a step fails.
class SuspendedLayout {
public:
    // Holds a reference, so the control must outlive the scope.
    explicit SuspendedLayout(zdControl& control) : control(control) { control.SuspendLayout(); }
    ~SuspendedLayout() { control.ResumeLayout(); }
    // Not copyable, since each copy would resume the layout once more than it was suspended.
    SuspendedLayout(const SuspendedLayout&) = delete;
    SuspendedLayout& operator=(const SuspendedLayout&) = delete;

private:
    zdControl& control;
};

}  // namespace

void zdScrollPanel::Describe(engine::TypeBuilder<zdScrollPanel>& type) {
    using Self = zdScrollPanel;
    // Writes through a bound field skip the constraints and resets that the setters perform.
    type.Base<zdControl>()
        .Field("atlas", &Self::atlas)
        .Field("backgroundSprite", &Self::backgroundSprite)
        .Field("backgroundColor", &Self::backgroundColor)
        .Field("autoReset", &Self::autoReset)
        .Field("autoLayout", &Self::autoLayout)
        .Field("scrollPadding", &Self::scrollPadding)
        .Field("flowPadding", &Self::flowPadding)
        .Field("flowDirection", &Self::flowDirection)
        .Field("wrapLayout", &Self::wrapLayout)
        .Field("scrollPosition", &Self::scrollPosition)
        .Field("scrollWheelAmount", &Self::scrollWheelAmount)
        .Field("horzScroll", &Self::horzScroll)
        .Field("vertScroll", &Self::vertScroll)
        .Field("wheelDirection", &Self::wheelDirection)
        .Field("scrollWithArrowKeys", &Self::scrollWithArrowKeys)
        .Field("useScrollMomentum", &Self::useScrollMomentum)
        .Field("useVirtualScrolling", &Self::useVirtualScrolling)
        .Field("autoFitVirtualTiles", &Self::autoFitVirtualTiles)
        .Field("virtualScrollingTile", &Self::virtualScrollingTile)
        .Property("Atlas", &Self::Atlas, &Self::SetAtlas)
        .Property("BackgroundSprite", &Self::BackgroundSprite, &Self::SetBackgroundSprite)
        .Property("BackgroundColor", &Self::BackgroundColor, &Self::SetBackgroundColor)
        .Property("AutoReset", &Self::AutoReset, &Self::SetAutoReset)
        .Property("AutoLayout", &Self::AutoLayout, &Self::SetAutoLayout)
        .Property("WrapLayout", &Self::WrapLayout, &Self::SetWrapLayout)
        .Property("FlowDirection", &Self::FlowDirection, &Self::SetFlowDirection)
        .Property("FlowPadding", &Self::FlowPadding, &Self::SetFlowPadding)
        .Property("ScrollPadding", &Self::ScrollPadding, &Self::SetScrollPadding)
        .Property("ScrollPosition", &Self::ScrollPosition, &Self::SetScrollPosition)
        .Property("ScrollWheelAmount", &Self::ScrollWheelAmount, &Self::SetScrollWheelAmount)
        .Property("WheelScrollDirection", &Self::WheelScrollDirection, &Self::SetWheelScrollDirection)
        .Property("ScrollWithArrowKeys", &Self::ScrollWithArrowKeys, &Self::SetScrollWithArrowKeys)
        .Property("UseScrollMomentum", &Self::UseScrollMomentum, &Self::SetUseScrollMomentum)
        .Property("HorzScrollbar", &Self::HorzScrollbar, &Self::SetHorzScrollbar)
        .Property("VertScrollbar", &Self::VertScrollbar, &Self::SetVertScrollbar)
        .Property("UseVirtualScrolling", &Self::UseVirtualScrolling, &Self::SetUseVirtualScrolling)
        .Property("AutoFitVirtualTiles", &Self::AutoFitVirtualTiles, &Self::SetAutoFitVirtualTiles)
        .Property("VirtualScrollingTile", &Self::VirtualScrollingTile, &Self::SetVirtualScrollingTile)
        .Method("Reset", &Self::Reset)
        .Method("ScrollToTop", &Self::ScrollToTop)
        .Method("ScrollToBottom", &Self::ScrollToBottom)
        .Method("ScrollToLeft", &Self::ScrollToLeft)
        .Method("ScrollToRight", &Self::ScrollToRight)
        .Method("FitToContents", &Self::FitToContents)
        .Method("CenterChildControls", &Self::CenterChildControls)
        .Method("ResetVirtualScrollingData", &Self::ResetVirtualScrollingData)
        .Event("ScrollPositionChanged", &Self::ScrollPositionChanged);
}

zdScrollPanel::~zdScrollPanel() = default;

// Settings

zdAtlas* zdScrollPanel::Atlas() const {
    // The manager's default is stored on first use, so a later change of that default does not
    // reach this panel. Without a manager the atlas stays empty and the next call tries again.
    if (const zdGUIManager* manager = atlas ? nullptr : GetManager()) atlas = manager->DefaultAtlas();
    return atlas.Get();
}

void zdScrollPanel::SetAtlas(zdAtlas* value) {
    if (zdAtlas::Equals(value, atlas.Get())) return;
    atlas = value;
    Invalidate();
}

void zdScrollPanel::SetAutoReset(bool value) {
    // The exchange stores the new value before Reset reads it and still yields the old one for the
    // comparison.
    if (std::exchange(autoReset, value) != value) Reset();
}

void zdScrollPanel::SetAutoLayout(bool value) {
    if (std::exchange(autoLayout, value) == value) return;
    // Switching the layout off without autoReset leaves the children where the last arrangement
    // put them.
    if (autoReset || value) Reset();
}

void zdScrollPanel::SetWrapLayout(bool value) {
    // Resets even while autoLayout is off; the children are then only shifted back to the padding
    // and the scroll position returns to 0.
    if (std::exchange(wrapLayout, value) != value) Reset();
}

void zdScrollPanel::SetFlowDirection(LayoutDirection value) {
    if (std::exchange(flowDirection, value) != value) Reset();
}

void zdScrollPanel::SetFlowPadding(zdMargins value) {
    zdRectExtensions::ConstrainPadding(value);
    if (std::exchange(flowPadding, value) != value) Reset();
}

void zdScrollPanel::SetScrollPadding(zdMargins value) {
    zdRectExtensions::ConstrainPadding(value);
    if (std::exchange(scrollPadding, value) == value) return;
    if (autoReset || autoLayout) Reset();
}

void zdScrollPanel::SetUseScrollMomentum(bool value) {
    useScrollMomentum = value;
    // Momentum left from an earlier drag is dropped, so switching it on does not set the panel
    // moving.
    scrollMomentum = Vec2(0);
}

zdScrollbar* zdScrollPanel::HorzScrollbar() const {
    return horzScroll.Get();
}

void zdScrollPanel::SetHorzScrollbar(zdScrollbar* value) {
    horzScroll = value;
    updateScrollbars();
}

zdScrollbar* zdScrollPanel::VertScrollbar() const {
    return vertScroll.Get();
}

void zdScrollPanel::SetVertScrollbar(zdScrollbar* value) {
    vertScroll = value;
    updateScrollbars();
}

void zdScrollPanel::SetUseVirtualScrolling(bool value) {
    useVirtualScrolling = value;
    // Dropping the tile here matches SetVirtualScrollingTile, which stores nothing while virtual
    // scrolling is off. Switch it on before setting the tile.
    if (!value) virtualScrollingTile = nullptr;
}

zdControl* zdScrollPanel::VirtualScrollingTile() const {
    return useVirtualScrolling ? virtualScrollingTile.Get() : nullptr;
}

void zdScrollPanel::SetVirtualScrollingTile(zdControl* value) {
    virtualScrollingTile = useVirtualScrolling ? value : nullptr;
}

bool zdScrollPanel::CanFocus() const {
    // Being enabled and visible is enough to take the focus; the base rule is asked only
    // otherwise.
    return (IsEnabled() && IsVisible()) || zdControl::CanFocus();
}

// Scrolling

bool zdScrollPanel::IsLaidOut(const zdControl& child) const {
    return child.GetIsVisibleRaw() && child.IsSwitchedOn() && child.GetObject().IsActive();
}

Vec2 zdScrollPanel::InnerSize() const {
    return Round(size) - Vec2(scrollPadding.Horizontal(), scrollPadding.Vertical());
}

// Measures the content from the children's present places. The result does not depend on
// scrolling: a child 300 high, scrolled by 50 without padding, spans -50 to 250, and subtracting
// the low end gives 300 again. The view is never smaller than the window.
Vec2 zdScrollPanel::calculateViewSize() const {
    const Vec2 inner = InnerSize();
    if (!IsVisible()) return inner;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    bool any = false;
    ForEachChild([&](zdControl& child) {
        if (!child.GetIsVisibleRaw()) return;
        const Vec2 corner = zdVectorExtensions::CeilToInt(Vec2(child.RelativePosition()));
        low = glm::min(low, corner);
        high = glm::max(high, corner + zdVectorExtensions::CeilToInt(child.Size()));
        any = true;
    });
    // With no child to measure there is nothing beyond the window.
    if (!any) return inner;
    // A gap before the first child beyond the padding is counted at both ends: with padding of 10
    // and a child of 300 starting at 30, the gap is 20 and the view 340.
    const Vec2 extra = glm::max(Vec2(0), low - Vec2(scrollPadding.left, scrollPadding.top));
    return glm::max(high + extra, inner) - low + extra;
}

void zdScrollPanel::SetScrollPosition(Vec2 value) {
    const Vec2 view = calculateViewSize();
    const Vec2 room = size - Vec2(scrollPadding.Horizontal(), scrollPadding.Vertical());
    // The lower bound is applied last, so content smaller than the window stays at 0. With a view
    // of 300 and a window of 100, a wish for 500 becomes 200.
    value = Round(glm::max(glm::min(value, view - room), Vec2(0)));
    const Vec2 change = value - scrollPosition;
    if (glm::dot(change, change) > ZD_SMALLEST) {
        // Stored before the bars are updated. A bar that answers with the same value re-enters
        // this method, finds no change and moves nothing, which ends the loop.
        scrollPosition = value;
        scrollChildControls(change);
        updateScrollbars();
    }
    Invalidate();
    // Listeners are told even when clamping left the position as it was.
    SignalHierarchy("OnScrollPositionChanged", scrollPosition);
    ScrollPositionChanged.Raise(*this, scrollPosition);
}

void zdScrollPanel::scrollChildControls(Vec2 change) {
    // Each move below raises the child's PositionChanged. Without the flag OnChildChanged would
    // rearrange or measure again while only some children have moved.
    scrolling = true;
    try {
        ForEachChild([change](zdControl& child) {
            // Position has y running up and the scroll position has it running down, hence the
            // opposite sign: scrolling down by 50 raises every child by 50.
            child.SetPosition(zdVectorExtensions::RoundToInt(child.Position() - Vec3(change.x, -change.y, 0)));
        });
    } catch (...) {
        // A flag left set would make the panel ignore its children from then on.
        scrolling = false;
        throw;
    }
    scrolling = false;
}

void zdScrollPanel::updateScrollbars() {
    const Vec2 view = calculateViewSize();
    const Vec2 room = size - Vec2(scrollPadding.Horizontal(), scrollPadding.Vertical());
    for (int axis = 0; axis < 2; ++axis) {
        zdScrollbar* bar = (axis == 0 ? horzScroll : vertScroll).Get();
        if (!bar) continue;
        // The range is set before the value, so that the value is judged against the present
        // content and not the previous one.
        bar->SetMinValue(0);
        bar->SetMaxValue(view[axis]);
        bar->SetScrollSize(room[axis]);
        bar->SetValue(std::max(0.0f, scrollPosition[axis]));
    }
}

void zdScrollPanel::FollowScrollbars() {
    for (int axis = 0; axis < 2; ++axis) {
        zdScrollbar* bar = (axis == 0 ? horzScroll : vertScroll).Get();
        if (!bar) continue;
        // Remembered separately from horzScroll and vertScroll, so the handler can be removed even
        // after another bar has been assigned.
        followedScrollbars.emplace_back(bar);
        bar->ValueChanged.Add(this, [this, axis](zdControl&, float value) {
            // Only the bar's own axis is replaced; the other keeps its position at the time of the
            // signal.
            Vec2 position = scrollPosition;
            position[axis] = value;
            SetScrollPosition(position);
        });
    }
}

void zdScrollPanel::IgnoreScrollbars() {
    // The exchange empties the list, so a second call finds nothing to remove. A bar that is
    // already gone leaves an empty reference, which is skipped.
    for (const engine::Ref<zdScrollbar>& bar : std::exchange(followedScrollbars, {})) {
        if (bar) bar->ValueChanged.RemoveAll(this);
    }
}

std::optional<Vec2> zdScrollPanel::calculateMinChildPosition() const {
    std::optional<Vec2> low;
    ForEachChild([&low](zdControl& child) {
        // Visibility is not tested here, unlike in calculateViewSize, so hidden children count
        // towards the lowest corner. The result is empty when no child is active.
        if (!child.IsSwitchedOn() || !child.GetObject().IsActive()) return;
        const Vec2 corner = zdVectorExtensions::FloorToInt(Vec2(child.RelativePosition()));
        low = low ? glm::min(*low, corner) : corner;
    });
    return low;
}

void zdScrollPanel::Reset() {
    {
        // Keeps OnChildChanged from answering the moves made in this scope; the bars are brought
        // up to date once, after it.
        const SuspendedLayout suspended(*this);
        if (autoLayout) {
            const Vec2 kept = scrollPosition;
            // The children are arranged from position 0 and the old position is then restored,
            // clamped to the size of the new arrangement.
            SetScrollPosition(Vec2(0));
            AutoArrange();
            SetScrollPosition(kept);
        } else {
            zdRectExtensions::ConstrainPadding(scrollPadding);
            // Children that are all hidden or switched off are left where they are.
            if (const std::optional<Vec2> low = calculateMinChildPosition()) {
                // Brings the lowest corner to the padding: with padding of 10 and a corner at 30,
                // -40, the children move 20 to the left and 50 down.
                scrollChildControls(*low - Vec2(scrollPadding.left, scrollPadding.top));
            }
            // Assigned directly, since the children are already in place; this path does not raise
            // ScrollPositionChanged.
            scrollPosition = Vec2(0);
        }
    }
    Invalidate();
    updateScrollbars();
}

void zdScrollPanel::AutoArrange() {
    {
        // Placing a child raises PositionChanged, which would call AutoArrange again from inside
        // its own loop if the layout were not suspended.
        const SuspendedLayout suspended(*this);
        zdRectExtensions::ConstrainPadding(scrollPadding);
        zdRectExtensions::ConstrainPadding(flowPadding);
        const Vec2 lineStart(scrollPadding.left + flowPadding.left, scrollPadding.top + flowPadding.top);
        // The scroll offset is taken off, so arranging a scrolled panel keeps it scrolled.
        Vec2 cursor = lineStart - scrollPosition;
        float rowHeight = 0, columnWidth = 0;
        const bool horizontal = flowDirection == LayoutDirection::Horizontal;
        ForEachChild([&](zdControl& child) {
            // Scrollbars that are themselves children take no place in the flow.
            if (!IsLaidOut(child) || &child == horzScroll.Get() || &child == vertScroll.Get()) return;
            // In a panel 200 wide with flow padding of 5 and children of 90, each step is 100: two
            // children sit at 5 and 105, and the third, due at 205, wraps to 5. A first child too
            // wide for the panel also wraps, but by a row height of 0, so it stays on the first
            // row.
            if (wrapLayout && horizontal &&
                cursor.x + child.Width() >= size.x - static_cast<float>(scrollPadding.right)) {
                cursor = {lineStart.x, cursor.y + rowHeight};
                rowHeight = 0;
            } else if (wrapLayout && !horizontal &&
                       cursor.y + child.Height() + static_cast<float>(flowPadding.Vertical()) >=
                           size.y - static_cast<float>(scrollPadding.bottom)) {
                cursor = {cursor.x + columnWidth, lineStart.y};
                columnWidth = 0;
            }
            child.SetRelativePosition(Vec3(cursor, 0));
            // Both extents are kept up whatever the direction; only the one across the flow is
            // read when a line wraps.
            columnWidth = std::max(columnWidth, child.Width() + static_cast<float>(flowPadding.Horizontal()));
            rowHeight = std::max(rowHeight, child.Height() + static_cast<float>(flowPadding.Vertical()));
            if (horizontal) {
                cursor.x += child.Width() + static_cast<float>(flowPadding.Horizontal());
            } else {
                cursor.y += child.Height() + static_cast<float>(flowPadding.Vertical());
            }
        });
    }
    updateScrollbars();
}

void zdScrollPanel::ScrollIntoView(zdControl& control) {
    // The check that the control lies inside also guarantees that the walk up the parents below
    // ends at this panel.
    if (!Contains(&control) || &control == this) return;
    scrollMomentum = Vec2(0);
    const Vec2 padLow(scrollPadding.left, scrollPadding.top);
    const Vec2 padSum(scrollPadding.Horizontal(), scrollPadding.Vertical());
    const Vec2 viewLow = Round(scrollPosition + padLow), viewSize = Round(size - padSum);

    Vec2 offset(0);
    for (const zdControl* walk = &control; walk && walk != this; walk = walk->Parent()) {
        offset += Vec2(walk->RelativePosition());
    }
    // Relative positions are already shifted by scrolling, so adding the scroll position gives the
    // place in the content: 250 in the window at a scroll of 50 is 300.
    const Vec2 targetLow = Round(offset + scrollPosition), targetSize = Round(control.Size());
    const bool inside = glm::all(glm::greaterThanEqual(targetLow, viewLow)) &&
                        glm::all(glm::lessThanEqual(targetLow + targetSize, viewLow + viewSize));
    if (inside) return;

    Vec2 wanted = scrollPosition;
    for (int axis = 0; axis < 2; ++axis) {
        // Only an axis on which the control sticks out is changed, and the near side is checked
        // first.
        if (targetLow[axis] < viewLow[axis]) {
            wanted[axis] = targetLow[axis] - padLow[axis];
        } else if (targetLow[axis] + targetSize[axis] > viewLow[axis] + viewSize[axis]) {
            // For a panel of 120 with padding of 10 on both sides, a control of 40 at 300 gives
            // 300 + 40 - 120 + 20 = 240; it then ends at 100, inside a window that ends at 110.
            // Without padding, a control larger than the panel is aligned by its start.
            wanted[axis] = targetLow[axis] + targetSize[axis] - std::max(size[axis], targetSize[axis]) + padSum[axis];
        }
    }
    SetScrollPosition(wanted);
    scrollMomentum = Vec2(0);
}

void zdScrollPanel::ScrollToTop() {
    // Otherwise momentum from an earlier drag would carry the panel away from the edge on the next
    // frame.
    scrollMomentum = Vec2(0);
    SetScrollPosition({scrollPosition.x, 0});
}

void zdScrollPanel::ScrollToBottom() {
    scrollMomentum = Vec2(0);
    // SetScrollPosition cuts this down to the view less the window, for example 300 - 100 = 200.
    SetScrollPosition({scrollPosition.x, FAR_END});
}

void zdScrollPanel::ScrollToLeft() {
    scrollMomentum = Vec2(0);
    SetScrollPosition({0, scrollPosition.y});
}

void zdScrollPanel::ScrollToRight() {
    scrollMomentum = Vec2(0);
    SetScrollPosition({FAR_END, scrollPosition.y});
}

void zdScrollPanel::FitToContents() {
    zdChildLayout::FitToChildren(*this, scrollPadding);
}

void zdScrollPanel::CenterChildControls() {
    zdChildLayout::CenterChildren(*this);
}

// Clipping and drawing

std::optional<zdClipPlanes> zdScrollPanel::GetClippingPlanes() const {
    if (!clipChildren) return std::nullopt;
    return GetEdgePlanes(scrollPadding);
}

void zdScrollPanel::OnRebuildRenderData() {
    zdBackground::Draw(*this, *renderData, Atlas(), backgroundSprite, ApplyOpacity(backgroundColor));
}

// Input

void zdScrollPanel::OnGotFocus(zdFocusEventArgs& args) {
    // When a control inside the panel gets the focus, it is scrolled into the window. Focus on the
    // panel itself moves nothing.
    if (zdControl* focused = args.GotFocus.Get(); focused && focused != this) ScrollIntoView(*focused);
    zdControl::OnGotFocus(args);
}

void zdScrollPanel::OnKeyDown(zdKeyEventArgs& args) {
    if (scrollWithArrowKeys && !args.Used) {
        // Without a bar on an axis, a key press moves by a single pixel.
        const float across = horzScroll ? horzScroll->IncrementAmount() : 1;
        const float down = vertScroll ? vertScroll->IncrementAmount() : 1;
        std::optional<Vec2> step;
        if (args.KeyCode == zdKeyCode::LeftArrow) step = Vec2(-across, 0);
        if (args.KeyCode == zdKeyCode::RightArrow) step = Vec2(across, 0);
        if (args.KeyCode == zdKeyCode::UpArrow) step = Vec2(0, -down);
        if (args.KeyCode == zdKeyCode::DownArrow) step = Vec2(0, down);
        // Other keys leave the event unused for the base class and whoever comes after it.
        if (step) {
            SetScrollPosition(scrollPosition + *step);
            args.Use();
        }
    }
    zdControl::OnKeyDown(args);
}

void zdScrollPanel::OnMouseEnter(zdMouseEventArgs& args) {
    // Touch moves count as dragging without a press, so the start of the distance check is also
    // set on entering.
    touchStartPosition = args.Position;
    zdControl::OnMouseEnter(args);
}

void zdScrollPanel::OnMouseDown(zdMouseEventArgs& args) {
    zdControl::OnMouseDown(args);
    scrollMomentum = Vec2(0);
    touchStartPosition = args.Position;
    // A panel that is not interactive does not start a drag with the mouse.
    isMouseDown = IsInteractive();
}

void zdScrollPanel::OnDragStart(zdDragEventArgs& args) {
    zdControl::OnDragStart(args);
    scrollMomentum = Vec2(0);
    // If someone has taken the drag, for instance to carry an item, the moves that follow must not
    // scroll the panel as well.
    if (args.Used) isMouseDown = false;
}

void zdScrollPanel::OnMouseUp(zdMouseEventArgs& args) {
    zdControl::OnMouseUp(args);
    isMouseDown = false;
}

void zdScrollPanel::OnMouseMove(zdMouseEventArgs& args) {
    const bool dragging = dynamic_cast<const zdTouchEventArgs*>(&args) || isMouseDown;
    // The distance is measured from the press and not from the last move, so small jitters do not
    // add up to a scroll.
    if (dragging && !args.Used && glm::distance(args.Position, touchStartPosition) > DRAG_THRESHOLD) {
        const zdGUIManager* manager = GetManager();
        const engine::Camera* camera = manager ? manager->RenderCamera() : nullptr;
        if (camera && camera->PixelWidth() > 0 && camera->PixelHeight() > 0) {
            const Vec2 screen = manager->GetScreenSize();
            // Camera pixels are converted to the manager's screen size: with a camera 1920 wide
            // and a screen of 960, a move of 10 scrolls by 5. The x sign is turned so that the
            // content follows the pointer.
            const Vec2 step(-args.MoveDelta.x * screen.x / static_cast<float>(camera->PixelWidth()),
                            args.MoveDelta.y * screen.y / static_cast<float>(camera->PixelHeight()));
            SetScrollPosition(scrollPosition + step);
            // Averages the old momentum with the latest step, which smooths uneven moves: steps of
            // 8 from rest give 4, then 6, then 7.
            scrollMomentum = (scrollMomentum + step) * 0.5f;
            args.Use();
        }
    }
    zdControl::OnMouseMove(args);
}

void zdScrollPanel::OnMouseWheel(zdMouseEventArgs& args) {
    try {
        if (!args.Used) {
            const int axis = static_cast<int>(wheelDirection);
            const zdScrollbar* bar = (axis == 0 ? horzScroll : vertScroll).Get();
            const float step = bar ? bar->IncrementAmount() : static_cast<float>(scrollWheelAmount);
            Vec2 position = scrollPosition;
            // A positive delta scrolls towards the start: with a step of 10, a delta of 1 takes 50
            // to 40 and leaves a momentum of -10 on this axis.
            position[axis] -= step * args.WheelDelta;
            SetScrollPosition(position);
            scrollMomentum = Vec2(0);
            scrollMomentum[axis] = -step * args.WheelDelta;
            args.Use();
            Signal("OnMouseWheel", args);
        }
    } catch (...) {
        // The base class gets the event exactly once on either path, also when a listener throws,
        // and the exception then goes on to the caller.
        zdControl::OnMouseWheel(args);
        throw;
    }
    zdControl::OnMouseWheel(args);
}

// Children

void zdScrollPanel::OnChildChanged() {
    // Changes made by the panel itself are ignored; whoever started them updates the bars at the
    // end.
    if (scrolling || IsLayoutSuspended()) return;
    if (autoLayout) AutoArrange();
    updateScrollbars();
    Invalidate();
}

void zdScrollPanel::OnControlAdded(zdControl& child) {
    zdControl::OnControlAdded(child);
    // These four signals are the ones that can alter the arrangement or the size of the view.
    // OnControlRemoved must remove the same four.
    child.IsVisibleChanged.Add(this, [this](zdControl&, bool) { OnChildChanged(); });
    child.PositionChanged.Add(this, [this](zdControl&, Vec2) { OnChildChanged(); });
    child.SizeChanged.Add(this, [this](zdControl&, Vec2) { OnChildChanged(); });
    child.ZOrderChanged.Add(this, [this](zdControl&, int) { OnChildChanged(); });
    if (autoLayout) AutoArrange();
}

void zdScrollPanel::OnControlRemoved(zdControl& child) {
    zdControl::OnControlRemoved(child);
    child.IsVisibleChanged.RemoveAll(this);
    child.PositionChanged.RemoveAll(this);
    child.SizeChanged.RemoveAll(this);
    child.ZOrderChanged.RemoveAll(this);
    if (autoLayout) {
        // AutoArrange finishes by updating the bars, so only the other branch has to do it.
        AutoArrange();
    } else {
        updateScrollbars();
    }
}

void zdScrollPanel::OnSizeChanged() {
    zdControl::OnSizeChanged();
    if (autoReset || autoLayout) {
        Reset();
        return;
    }
    if (const std::optional<Vec2> low = calculateMinChildPosition()) {
        // Children that have come to start beyond the padding are pulled back: a lowest corner at
        // 40 with padding of 10 moves them by 30. Children already scrolled past the near edge
        // stay, as the excess is held at 0.
        const Vec2 excess = glm::max(*low - Vec2(scrollPadding.left, scrollPadding.top), Vec2(0));
        if (excess != Vec2(0)) scrollChildControls(excess);
    }
    updateScrollbars();
}

void zdScrollPanel::OnIsVisibleChanged() {
    zdControl::OnIsVisibleChanged();
    // While the panel is hidden its view is measured as just the window, so content and bars are
    // worked out again once it shows.
    if (IsVisible() && (autoReset || autoLayout)) {
        Reset();
        updateScrollbars();
    }
}

void zdScrollPanel::OnResolutionChanged(Vec2 previousResolution, Vec2 currentResolution) {
    zdControl::OnResolutionChanged(previousResolution, currentResolution);
    // Only noted here; OnLateFrame resets once the panel is visible.
    resetNeeded = autoLayout || autoReset;
}

// Hooks

void zdScrollPanel::OnEnabled() {
    zdControl::OnEnabled();
    if (size == Vec2(0)) {
        if (const engine::Camera* camera = GetCamera()) {
            // The default size, half the camera's, is set with the layout suspended; arranging and
            // updating the bars follow below.
            const SuspendedLayout suspended(*this);
            SetSize({camera->PixelWidth() / 2, camera->PixelHeight() / 2});
        }
    }
    if (autoLayout) AutoArrange();
    updateScrollbars();
}

void zdScrollPanel::OnFrame() {
    zdControl::OnFrame();
    // Momentum waits while the button is held, so the drag alone moves the content, and runs on
    // after release.
    if (useScrollMomentum && !isMouseDown && glm::length(scrollMomentum) > SMALLEST_MOMENTUM) {
        SetScrollPosition(scrollPosition + scrollMomentum);
        // The decay grows with the frame time: at 0.02 seconds the factor is 0.93, so a momentum
        // of 10 becomes 9.3.
        scrollMomentum *= MOMENTUM_KEPT - engine::Clock::FrameTime();
    }
    if (isControlInvalidated && autoLayout && IsVisible()) AutoArrange();
}

void zdScrollPanel::OnLateFrame() {
    zdControl::OnLateFrame();
    if (!initialized) {
        // Set before the work below, so this branch is not taken again even if one of the steps
        // throws.
        initialized = true;
        FollowScrollbars();
        if (resetNeeded || autoLayout || autoReset) Reset();
        Invalidate();
        // The panel starts at its beginning whatever position was stored, and listeners hear of it
        // once.
        SetScrollPosition(Vec2(0));
        updateScrollbars();
        return;
    }
    // The flag stays set while the panel is hidden, so a resolution change in the meantime is
    // dealt with when it shows again.
    if (resetNeeded && IsVisible()) {
        resetNeeded = false;
        if (autoReset || autoLayout) Reset();
    }
}

void zdScrollPanel::OnDestroyed() {
    zdControl::OnDestroyed();
    // The handlers capture this panel, so a bar that outlives it must not keep them.
    IgnoreScrollbars();
    horzScroll = vertScroll = nullptr;
}
