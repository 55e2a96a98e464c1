/*
 * Keeps one scroll share, _position, and derives the places of content and thumb from it on each
 * late frame. Drags and the wheel change it through MoveContent; drags also add up their movement,
 * from which Glide takes a speed that carries the content on after release. Glide must run before
 * PlaceContent and PlaceThumb, so that they show the share of this frame.
 */
#include "engine/ui/controls/UiScrollView.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

constexpr float WHEEL_STEP = 120;       // units to a notch
constexpr float GLIDE_SECONDS = 0.3f;   // in which a flick loses about two thirds of its speed
constexpr float FLICK_SECONDS = 0.06f;  // over which a drag's speed is averaged
constexpr float RESTING_SPEED = 10;     // units in a second
constexpr float SHORTEST_THUMB = 0.1f;  // of its track

}  // namespace

void UiScrollView::Describe(TypeBuilder<UiScrollView>& type) {
    type.Field("content", &UiScrollView::_content)
        .Field("thumb", &UiScrollView::_thumb)
        .Property("VerticalPosition", &UiScrollView::VerticalPosition, &UiScrollView::SetVerticalPosition);
}

void UiScrollView::SetVerticalPosition(float position) {
    _position = position;
    _speed = 0;
}

void UiScrollView::ShapeChildren(UiPlacement& placement) const {
    placement.clip = placement.Shown(placement.local).value_or(Rect{});
}

void UiScrollView::OnBeginDrag(const PointerEvent&) {
    _isDragged = true;
    _speed = 0;
}

void UiScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<UiPlacement> placement = FindPlacement();
    // Adding the origin lets ToLocal cancel it, which leaves the bare movement in local units.
    const std::optional<Vec2> moved = placement ? placement->ToLocal(placement->origin + event.delta) : std::nullopt;
    if (!moved) return;
    _draggedThisFrame += moved->y;
    MoveContent(moved->y);
}

void UiScrollView::OnWheel(float notches) {
    _speed = 0;
    MoveContent(-notches * WHEEL_STEP);
}

void UiScrollView::OnLateFrame() {
    if (!_content) return;
    Glide(Clock::RealFrameTime());
    PlaceContent();
    if (_thumb) PlaceThumb();
}

float UiScrollView::HiddenHeight() const {
    return _content ? std::max(_content->Size().y - GetRect().Size().y, 0.0f) : 0;
}

void UiScrollView::MoveContent(float upwards) {
    // Raising the content lowers the share: with 400 units hidden, 100 upwards take off 0.25. The
    // inner clamp is needed because SetVerticalPosition stores its value unclamped.
    if (const float hidden = HiddenHeight(); hidden > 0) _position = Clamp01(Clamp01(_position) - upwards / hidden);
}

void UiScrollView::Glide(float seconds) {
    // Emptied before the early return, so movement in a frame without time is not counted as speed
    // in the next.
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (seconds <= 0) return;
    if (_isDragged) {
        // A frame of 0.015 seconds gives its own speed a weight of a quarter.
        _speed = Lerp(_speed, dragged / seconds, seconds / FLICK_SECONDS);
    } else if (std::abs(_speed) > RESTING_SPEED) {
        MoveContent(_speed * seconds);
        _speed *= std::exp(-seconds / GLIDE_SECONDS);
    }
}

void UiScrollView::PlaceContent() {
    const Rect view = Rect::Between({0, 0}, GetRect().Size());
    const UiPlacement content = _content->PlaceIn({.local = view});
    const float top = content.origin.y + content.local.y + content.local.height;
    // For a view of 300 and content of 700, share 1 puts the top at 300 and share 0 puts it at
    // 700, which brings the content's bottom to 0.
    const float wantedTop = view.height + HiddenHeight() * (1 - Clamp01(_position));
    if (!Near(top, wantedTop)) _content->SetAnchoredPosition(_content->AnchoredPosition() + Vec2(0, wantedTop - top));
}

void UiScrollView::PlaceThumb() {
    const float viewHeight = std::max(GetRect().Size().y, 1.0f);
    const float length = std::max(viewHeight / (viewHeight + HiddenHeight()), SHORTEST_THUMB);
    const float bottom = (1 - length) * Clamp01(_position);
    _thumb->SetAnchors({0, bottom}, {1, bottom + length});
    _thumb->SetAnchoredPosition(Vec2(0));
    _thumb->SetSizeDelta(Vec2(0));
}

}  // namespace engine
