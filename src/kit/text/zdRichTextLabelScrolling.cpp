// How a rich-text label answers the pointer, the keys and its scrollbars.

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "kit/controls/zdScrollbar.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/zdRichTextLabel.h"

using engine::Vec2;

namespace {

// As a coordinate this means the far edge: SetScrollPosition cuts it down to the last position
// that the content allows.
constexpr float FAR_END = zdFontRendererBase::UNBOUNDED;
constexpr float LONGEST_CLICK_SCROLL = 2;  // pixels; after more, a release ends a drag and clicks no link
constexpr float WHEEL_LINES = 3;           // to the notch, without momentum

constexpr float DRAG_MOMENTUM_SHARE = 0.3f;
constexpr float SLOWEST_COASTING = 4;  // pixels a frame
constexpr float COASTING_SECONDS = 0.35f;
constexpr float SNAPPING_SECONDS = 0.2f;
constexpr float SMOOTHING_SPEED_LIMIT = 10;

// The mean position of the touches; two at (100, 50) and (200, 150) give (150, 100). With no
// touches the division is left out.
Vec2 CenterOf(const std::vector<zdTouchInfo>& touches) {
    Vec2 sum;
    for (const zdTouchInfo& touch : touches) sum += touch.position;
    return touches.empty() ? sum : sum / static_cast<float>(touches.size());
}

}  // namespace

// The position

void zdRichTextLabel::SetAllowScrolling(bool value) {
    allowScrolling = value;
    if (!value) SetScrollPosition({});
}

void zdRichTextLabel::SetUseScrollMomentum(bool value) {
    useScrollMomentum = value;
    // Dropped on either change, as Scroll and the wheel store momentum even while its use is off,
    // and the label would otherwise coast from an old push once it is on.
    scrollMomentum = {};
}

void zdRichTextLabel::SetScrollPosition(Vec2 value) {
    if (!CanScroll()) value = {};
    // The content must be measured anew before the limit is taken from it, or a changed text would
    // be held to its old size.
    LayOutIfInvalidated();
    // Content 900 high in a label 300 high scrolls from 0 to 600. Content of 200 gives a limit of
    // -100, which the outer max lifts to 0, so the max must come last.
    ForceScrollPosition(glm::max(glm::min(ContentSize() - size, value), Vec2()));
}

// Takes the position without limits. It is stored before the bars are updated, since they read it,
// and listeners hear of it last, when label and bars agree. An unchanged position raises nothing.
void zdRichTextLabel::ForceScrollPosition(Vec2 position) {
    if (position == scrollPosition) return;
    scrollPosition = position;
    UpdateScrollbars();

    zdControl::Invalidate();  // the layout stands
    SignalHierarchy("OnScrollPositionChanged", position);
    ScrollPositionChanged.Raise(*this, position);
}

void zdRichTextLabel::ScrollToTop() {
    SetScrollPosition({scrollPosition.x, 0});
}

void zdRichTextLabel::ScrollToBottom() {
    SetScrollPosition({scrollPosition.x, FAR_END});
}

void zdRichTextLabel::ScrollToLeft() {
    SetScrollPosition({0, scrollPosition.y});
}

void zdRichTextLabel::ScrollToRight() {
    SetScrollPosition({FAR_END, scrollPosition.y});
}

void zdRichTextLabel::Scroll(Vec2 delta) {
    if (const zdGUIManager* manager = GetManager()) {
        const engine::Camera* camera = engine::Camera::Main() ? engine::Camera::Main() : manager->RenderCamera();
        // Turns camera pixels into the GUI's own units: with a GUI of 1920 by 1080 on a camera of
        // 960 by 540, a movement of 10 scrolls by 20.
        if (camera) delta *= manager->GetScreenSize() / Vec2(camera->PixelWidth(), camera->PixelHeight());
    }
    SetScrollPosition(scrollPosition + delta);
    // A running blend, so the newest movements weigh most. Steady steps of 10 build up 3, 3.9,
    // 4.17 and near 4.29, which is just enough to coast after the release.
    scrollMomentum = (scrollMomentum + delta) * DRAG_MOMENTUM_SHARE;
}

// Scrollbars

zdScrollbar* zdRichTextLabel::HorizontalScrollbar() const {
    return horzScrollbar.Get();
}

void zdRichTextLabel::SetHorizontalScrollbar(zdScrollbar* value) {
    // The old bar must not go on moving the text.
    DetachScrollbars();
    horzScrollbar = value;
    if (initialized) AttachScrollbars();
    UpdateScrollbars();
}

zdScrollbar* zdRichTextLabel::VerticalScrollbar() const {
    return vertScrollbar.Get();
}

// The old bar has to be detached while vertScrollbar still points to it, as DetachScrollbars
// reaches the bars through these fields. Before initialization neither bar is attached here.
void zdRichTextLabel::SetVerticalScrollbar(zdScrollbar* value) {
    DetachScrollbars();
    vertScrollbar = value;
    if (initialized) AttachScrollbars();
    UpdateScrollbars();
}

// Brings range, page size and value of both bars in line with the label. The range goes first, so
// that the value meets the new limits.
void zdRichTextLabel::UpdateScrollbars() {
    const bool wasAttached = _barsAttached;
    const Vec2 content = ContentSize();
    for (const auto& [bar, axis] : {std::pair(horzScrollbar.Get(), 0), std::pair(vertScrollbar.Get(), 1)}) {
        if (!bar) continue;
        bar->SetMinValue(0);
        bar->SetMaxValue(content[axis]);
        bar->SetScrollSize(size[axis]);
    }
    // Setting the values while attached would come back through FollowScrollbar and end the
    // momentum on each coasting frame. The bars are attached again only if they were before.
    DetachScrollbars();
    if (horzScrollbar) horzScrollbar->SetValue(scrollPosition.x);
    if (vertScrollbar) vertScrollbar->SetValue(scrollPosition.y);
    if (wasAttached) AttachScrollbars();
}

void zdRichTextLabel::AttachScrollbars() {
    // The flag keeps a second call from adding the handlers twice, which would move the text twice
    // for one change.
    if (std::exchange(_barsAttached, true)) return;
    if (horzScrollbar) horzScrollbar->ValueChanged.Add(this, &zdRichTextLabel::OnHorizontalBarMoved);
    if (vertScrollbar) vertScrollbar->ValueChanged.Add(this, &zdRichTextLabel::OnVerticalBarMoved);
}

void zdRichTextLabel::DetachScrollbars() {
    if (!std::exchange(_barsAttached, false)) return;
    if (horzScrollbar) horzScrollbar->ValueChanged.Remove(this, &zdRichTextLabel::OnHorizontalBarMoved);
    if (vertScrollbar) vertScrollbar->ValueChanged.Remove(this, &zdRichTextLabel::OnVerticalBarMoved);
}

void zdRichTextLabel::OnHorizontalBarMoved(zdControl& /*bar*/, float value) {
    FollowScrollbar({value, scrollPosition.y});
}

void zdRichTextLabel::OnVerticalBarMoved(zdControl& /*bar*/, float value) {
    FollowScrollbar({scrollPosition.x, value});
}

void zdRichTextLabel::FollowScrollbar(Vec2 position) {
    // While the pointer holds the text, the drag decides the position and the bars only follow.
    if (isMouseDown) return;
    SetScrollPosition(position);
    scrollMomentum = {};
}

// Momentum

void zdRichTextLabel::OnFrame() {
    zdControl::OnFrame();
    const float seconds = engine::Clock::FrameTime();
    // Coast adds a whole frame's momentum whatever the time passed, so a frame in which the clock
    // stands still must stop here.
    if (!useScrollMomentum || isMouseDown || seconds <= 0) return;

    const float speed = glm::length(scrollMomentum);
    if (speed > SLOWEST_COASTING) {
        Coast(seconds);
    } else if (UseSnap && Snap != 0 && speed > 0) {
        SettleOnSnap(seconds);
    }
}

// Momentum is a distance per frame and is added unscaled; only its decay towards zero depends on
// the time. It is cleared outright once the decay itself has all but stopped.
void zdRichTextLabel::Coast(float seconds) {
    SetScrollPosition(scrollPosition + scrollMomentum);
    scrollMomentum =
        engine::SmoothDamp(scrollMomentum, Vec2(), _scrollVelocity, COASTING_SECONDS, SMOOTHING_SPEED_LIMIT, seconds);
    if (glm::length(_scrollVelocity) < ZD_SMALLEST) scrollMomentum = {};
}

void zdRichTextLabel::SettleOnSnap(float seconds) {
    const float steps = scrollPosition.y / Snap;
    // The last momentum picks the side: with a Snap of 20 and y at 47, downward momentum leads to
    // 60, any other to 40. The momentum is left as it is, so the following frames keep to the same
    // side.
    const Vec2 target(scrollPosition.x, (scrollMomentum.y > 0 ? std::ceil(steps) : std::floor(steps)) * Snap);
    SetScrollPosition(
        engine::SmoothDamp(scrollPosition, target, _scrollVelocity, SNAPPING_SECONDS, SMOOTHING_SPEED_LIMIT, seconds));
}

// Pointer and keys

void zdRichTextLabel::OnMouseDown(zdMouseEventArgs& args) {
    zdControl::OnMouseDown(args);
    mouseDownTag = TagAt(args);
    mouseDownScrollPosition = scrollPosition;
    // A press stops a coasting text at once.
    scrollMomentum = {};
    isMouseDown = true;
}

void zdRichTextLabel::OnMouseMove(zdMouseEventArgs& args) {
    zdControl::OnMouseMove(args);
    const bool isDragging = isMouseDown || dynamic_cast<const zdTouchEventArgs*>(&args);
    // Touches drag without a press. A pointer movement of (5, 3) scrolls by (-5, 3): x is turned
    // round so that the text goes along with the pointer.
    if (isDragging && CanScroll()) Scroll({-args.MoveDelta.x, args.MoveDelta.y});
}

void zdRichTextLabel::OnMouseUp(zdMouseEventArgs& args) {
    zdControl::OnMouseUp(args);
    isMouseDown = false;
    // What counts is the distance between the positions at press and release: (1, 1) is about 1.4
    // and still a click, (2, 1) about 2.2 and a drag.
    if (glm::distance(scrollPosition, mouseDownScrollPosition) <= LONGEST_CLICK_SCROLL) {
        zdMarkupTag* tag = TagAt(args);
        // Press and release must meet the same tag, so sliding from one link to another opens
        // neither.
        if (tag && tag == mouseDownTag) RaiseLinkAround(*tag);
    }
    mouseDownTag = nullptr;
    mouseDownScrollPosition = scrollPosition;
}

void zdRichTextLabel::RaiseLinkAround(zdMarkupTag& tag) {
    const std::shared_ptr<Markup> keptAlive = _markup;  // a handler may well change the text
    // Climbs from the tag to the nearest anchor around it, so that a click on bold text within a
    // link finds the link. Outer anchors beyond that one hear nothing.
    for (zdMarkupElement* element = &tag; element; element = element->Parent()) {
        if (auto* link = dynamic_cast<zdMarkupTagAnchor*>(element)) {
            Signal("OnLinkClicked", *link);
            return LinkClicked.Raise(*this, *link);
        }
    }
}

void zdRichTextLabel::OnDragEnd(zdDragEventArgs& args) {
    zdControl::OnDragEnd(args);
    // Otherwise a drag that ends without a mouse up would leave the label held, with momentum and
    // bars shut off.
    isMouseDown = false;
}

void zdRichTextLabel::OnMouseWheel(zdMouseEventArgs& args) {
    if (!args.Used && CanScroll()) {
        // With a font size of 16 and no bar, a notch scrolls 48 without momentum; with it 16, and
        // coasting adds the rest.
        const float ownStep =
            vertScrollbar ? vertScrollbar->IncrementAmount() : fontSize * (useScrollMomentum ? 1 : WHEEL_LINES);
        const Vec2 delta(0, -args.WheelDelta * ownStep);
        SetScrollPosition(scrollPosition + delta);
        scrollMomentum = delta;
        // Marked before the signal and the base class get the event, so both see it as used.
        args.Use();
        Signal("OnMouseWheel", args);
    }
    zdControl::OnMouseWheel(args);
}

void zdRichTextLabel::OnMultiTouch(zdTouchEventArgs& args) {
    if (CanScroll()) {
        const Vec2 center = CenterOf(args.Touches);
        // The first event of a gesture only stores its center, as there is nothing yet to measure
        // from.
        if (const std::optional<Vec2> previous = std::exchange(_touchCenter, center)) Scroll(center - *previous);
    }
    zdControl::OnMultiTouch(args);
}

void zdRichTextLabel::OnMultiTouchEnd() {
    // A kept center would make the next gesture start with a jump from where this one ended.
    _touchCenter.reset();
    zdControl::OnMultiTouchEnd();
}

void zdRichTextLabel::OnKeyDown(zdKeyEventArgs& args) {
    if (!args.Used && CanScroll() && ScrollByKey(args.KeyCode)) args.Use();
    zdControl::OnKeyDown(args);
}

// Returns whether the key is one for scrolling, not whether the text moved, so an arrow key is
// used up even at the edge. The keys add no momentum.
bool zdRichTextLabel::ScrollByKey(zdKeyCode key) {
    switch (key) {
        case zdKeyCode::UpArrow: SetScrollPosition(scrollPosition + Vec2(0, -fontSize)); return true;
        case zdKeyCode::DownArrow: SetScrollPosition(scrollPosition + Vec2(0, fontSize)); return true;
        case zdKeyCode::LeftArrow: SetScrollPosition(scrollPosition + Vec2(-fontSize, 0)); return true;
        case zdKeyCode::RightArrow: SetScrollPosition(scrollPosition + Vec2(fontSize, 0)); return true;
        case zdKeyCode::Home: ScrollToTop(); return true;
        case zdKeyCode::End: ScrollToBottom(); return true;
        default: return false;
    }
}
