/*
 * Maps a pointer on the track to a value, and the value back to the places of handle and fill.
 * MoveTo feeds SetValue, which tells the listeners and Changed of a new value; OnLateFrame derives
 * the look from _value and its range alone. So a value set by code shows in the same way as one
 * set by a pointer.
 */
#include "engine/ui/controls/UiSlider.h"

#include <utility>

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

/// Holds a rectangle's left and right to shares of its parent, leaving its height as it was authored.
void SpanAcross(UiRect& rect, float from, float to) {
    rect.SetAnchors({from, rect.AnchorMin().y}, {to, rect.AnchorMax().y});
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
}

}  // namespace

void UiSlider::Describe(TypeBuilder<UiSlider>& type) {
    type.Base<UiControl>()
        .Field("value", &UiSlider::_value)
        .Field("min", &UiSlider::_min)
        .Field("max", &UiSlider::_max)
        .Field("fill", &UiSlider::_fill)
        .Field("handle", &UiSlider::_handle)
        .Field("onChange", &UiSlider::_onChange)
        .Property("Value", &UiSlider::GetValue, &UiSlider::SetValue)
        .Event("Changed", &UiSlider::Changed);
}

void UiSlider::SetValue(float value) {
    value = Clamp(value, _min, _max);
    // NaN is turned away before the exchange, so it is not stored. The new value is in place
    // before the notices go out, so a listener that sets the same value again ends here.
    if (std::isnan(value) || std::exchange(_value, value) == value) return;
    NotifyListeners(_onChange, value);
    Changed.Raise(value);
}

void UiSlider::OnPointerDown(const PointerEvent& event) {
    UiControl::OnPointerDown(event);
    MoveTo(event.position);
}

void UiSlider::MoveTo(Vec2 screenPoint) {
    const Object* track = _handle ? _handle->GetObject().Parent() : &GetObject();
    const std::optional<UiPlacement> placement = track ? Canvas::PlacementOf(*track) : std::nullopt;
    const std::optional<Vec2> point = placement ? placement->ToLocal(screenPoint) : std::nullopt;
    // With local.x at -100 and a width of 200, a point at x 50 is 0.75 of the way, which is 7.5
    // between 0 and 10.
    if (IsInteractable() && point) SetValue(Lerp(_min, _max, (point->x - placement->local.x) / placement->local.width));
}

void UiSlider::OnLoaded() {
    CheckListeners(_onChange, _value);
}

void UiSlider::OnLateFrame() {
    UiControl::OnLateFrame();
    // An empty range counts as share 0, which avoids a division by zero.
    const float share = _max > _min ? Clamp01((_value - _min) / (_max - _min)) : 0;
    if (_handle) SpanAcross(*_handle, share, share);
    if (_fill) {
        SpanAcross(*_fill, 0, share);
        // The fill must end exactly at the share, so it loses its extra width, while the handle
        // keeps its own.
        _fill->SetSizeDelta({0, _fill->SizeDelta().y});
    }
}

}  // namespace engine
