/*
 * Holds a number between two bounds and keeps a thumb and a fill indicator placed to match it.
 * Mouse, wheel and key input is turned into a value and handed to SetValue, which rounds, limits
 * and stores it, then calls OnValueChanged to move the indicators and tell listeners. Settings
 * that affect the layout call updateIndicators directly, since the picture can change while the
 * value does not. Placing and pointing share the same track ends and the same reversal, so a press
 * on the track puts the thumb under the pointer, apart from rounding and the thumb offset.
 */
#include "kit/controls/zdSlider.h"

#include "engine/core/Math.h"
#include "kit/controls/zdBackground.h"
#include "kit/controls/zdControlAtlas.h"
#include "kit/controls/zdTrack.h"
#include "kit/text/sprites/zdSprite.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Given on enabling to a slider whose size is zero on both axes.
const Vec2 DEFAULT_SIZE{100, 25};

/// The ends of the track in pixels from the upper-left corner, with y down: left to right, or top to bottom.
std::pair<Vec2, Vec2> TrackEnds(zdControlOrientation orientation, Vec2 size) {
    if (orientation == zdControlOrientation::Vertical) return {{size.x / 2, 0}, {size.x / 2, size.y}};
    // The track is the centre line of the control: a size of 100 by 25 runs from (0, 12.5) to
    // (100, 12.5).
    return {{0, size.y / 2}, {size.x, size.y / 2}};
}

}  // namespace

void zdSlider::Describe(engine::TypeBuilder<zdSlider>& type) {
    using Self = zdSlider;
    // Code that goes through the properties gets the rounding, limits and events of the setters;
    // the fields name the bare members.
    type.Base<zdControl>()
        .Field("atlas", &Self::atlas)
        .Field("backgroundSprite", &Self::backgroundSprite)
        .Field("orientation", &Self::orientation)
        .Field("rawValue", &Self::rawValue)
        .Field("minValue", &Self::minValue)
        .Field("maxValue", &Self::maxValue)
        .Field("stepSize", &Self::stepSize)
        .Field("scrollSize", &Self::scrollSize)
        .Field("thumb", &Self::thumb)
        .Field("fillIndicator", &Self::fillIndicator)
        .Field("fillMode", &Self::fillMode)
        .Field("fillPadding", &Self::fillPadding)
        .Field("thumbOffset", &Self::thumbOffset)
        .Field("rightToLeft", &Self::rightToLeft)
        .Property("Value", &Self::Value, &Self::SetValue)
        .Property("MinValue", &Self::MinValue, &Self::SetMinValue)
        .Property("MaxValue", &Self::MaxValue, &Self::SetMaxValue)
        .Property("StepSize", &Self::StepSize, &Self::SetStepSize)
        .Property("ScrollSize", &Self::ScrollSize, &Self::SetScrollSize)
        .Property("Orientation", &Self::Orientation, &Self::SetOrientation)
        .Property("RightToLeft", &Self::RightToLeft, &Self::SetRightToLeft)
        .Property("Thumb", &Self::Thumb, &Self::SetThumb)
        .Property("Progress", &Self::Progress, &Self::SetProgress)
        .Property("FillMode", &Self::FillMode, &Self::SetFillMode)
        .Property("FillPadding", &Self::FillPadding, &Self::SetFillPadding)
        .Property("ThumbOffset", &Self::ThumbOffset, &Self::SetThumbOffset)
        .Property("Atlas", &Self::Atlas, &Self::SetAtlas)
        .Property("BackgroundSprite", &Self::BackgroundSprite, &Self::SetBackgroundSprite)
        .Method("OnValueChanged", &Self::OnValueChanged)
        .Event("ValueChanged", &Self::ValueChanged);
}

// The value

void zdSlider::SetValue(float value) {
    // Rounding comes before limiting, so a bound that is not on a step can still be reached: with
    // a maximum of 95 and a step of 10, 97 rounds to 100 and is then held to 95. Should the bounds
    // be crossed, the minimum wins.
    value = std::max(minValue, std::min(maxValue, zdNumberExtensions::RoundToNearest(value, stepSize)));
    if (engine::Near(value, rawValue)) return;
    rawValue = value;
    OnValueChanged();
}

void zdSlider::SetMinValue(float value) {
    if (value == minValue) return;
    // The bound is stored first because SetValue limits against it.
    minValue = value;
    if (value > rawValue) SetValue(value);
    // Needed even when the value stays, because its share of the range changes: 50 is halfway in 0
    // to 100 but at a third in -100 to 350.
    updateIndicators();
    Invalidate();
}

void zdSlider::SetMaxValue(float value) {
    if (value == maxValue) return;
    maxValue = value;
    // The value is touched, and the event raised, only if it now lies above the new maximum.
    if (value < rawValue) SetValue(value);
    updateIndicators();
    Invalidate();
}

void zdSlider::SetStepSize(float value) {
    value = std::max(value, 0.0f);
    if (value == stepSize) return;
    stepSize = value;
    // A step of 0 keeps the value as it is.
    SetValue(zdNumberExtensions::Quantize(rawValue, stepSize));
    Invalidate();
}

void zdSlider::SetScrollSize(float value) {
    Change(scrollSize, std::max(value, 0.0f));
}

void zdSlider::OnValueChanged() {
    Invalidate();
    // The indicators move before anyone is told, so a listener finds the thumb and the fill
    // already in their new places.
    updateIndicators();
    SignalHierarchy("OnValueChanged", rawValue);
    ValueChanged.Raise(*this, rawValue);
}

// Settings that move the indicators

void zdSlider::SetOrientation(zdControlOrientation value) {
    if (Change(orientation, value)) updateIndicators();
}

void zdSlider::SetRightToLeft(bool value) {
    if (value == rightToLeft) return;
    rightToLeft = value;
    updateIndicators();
}

void zdSlider::SetThumb(zdControl* value) {
    if (Change(thumb, value)) updateIndicators();
}

void zdSlider::SetProgress(zdControl* value) {
    if (Change(fillIndicator, value)) updateIndicators();
}

void zdSlider::SetFillPadding(zdMargins value) {
    if (value == fillPadding) return;
    fillPadding = value;
    updateIndicators();
    Invalidate();
}

void zdSlider::SetThumbOffset(Vec2 value) {
    if (value == thumbOffset) return;
    thumbOffset = value;
    updateIndicators();
}

zdAtlas* zdSlider::Atlas() const {
    return zdControlAtlas::Resolve(*this, atlas);
}

void zdSlider::SetAtlas(zdAtlas* value) {
    zdControlAtlas::Change(*this, atlas, value);
}

// The indicators

float zdSlider::Fraction() const {
    // Requires bounds that differ, which updateIndicators checks before calling. A value of 10 in
    // 0 to 100 gives 0.1.
    return (rawValue - minValue) / (maxValue - minValue);
}

void zdSlider::updateIndicators() {
    // With equal bounds there is no fraction to show, so both indicators are hidden. Otherwise
    // both are made visible, which overrides a visibility set on them elsewhere.
    const bool hasRange = !engine::Near(minValue, maxValue);
    for (zdControl* indicator : {thumb.Get(), fillIndicator.Get()}) {
        if (indicator) indicator->SetIsVisible(hasRange);
    }
    if (!hasRange) return;
    const float fraction = Fraction();
    if (thumb) PlaceThumb(fraction);
    if (fillIndicator) PlaceFill(fraction);
}

void zdSlider::PlaceThumb(float fraction) {
    const auto [startPixels, endPixels] = TrackEnds(orientation, size);
    const Vec3 start = zdTrack::PointOf(*this, startPixels), end = zdTrack::PointOf(*this, endPixels);
    const Vec3 along = end - start;
    // A reversed slider measures from the far end. Since TrackEnds runs top to bottom, this puts
    // the minimum of a vertical slider at the bottom: on a height of 200, a fraction of 0.25 lies
    // 150 pixels from the top.
    Vec3 place = IsReversed() ? end - along * fraction : start + along * fraction;
    place += Vec3(thumbOffset * PixelsToUnits(), 0);
    // The computed place is meant for the thumb's middle, so the pivot is centred before the
    // position is set.
    thumb->SetPivot(zdPivotPoint::MiddleCenter);
    thumb->GetTransform().SetPosition(place);
}

// Shows the fraction in one of two ways. A sprite in Fill mode keeps the full padded size and is
// only partly drawn; anything else is resized to the length of the fraction.
void zdSlider::PlaceFill(float fraction) {
    const Vec2 inner = size - Vec2(fillPadding.Horizontal(), fillPadding.Vertical());
    Vec2 corner(fillPadding.left, fillPadding.top);
    Vec2 extent = inner;
    auto* sprite = dynamic_cast<zdSprite*>(fillIndicator.Get());
    if (sprite && fillMode == zdProgressFillMode::Fill) {
        sprite->SetFillAmount(fraction);
        sprite->SetFillDirection(orientation == zdControlOrientation::Vertical ? zdFillDirection::Vertical
                                                                               : zdFillDirection::Horizontal);
        sprite->SetInvertFill(IsReversed());
    } else if (orientation == zdControlOrientation::Vertical) {
        extent.y = fraction * size.y - static_cast<float>(fillPadding.Vertical());
        // The fill stands on the bottom edge: without padding, a height of 200 and a fraction of
        // 0.25 give an extent of 50 that starts at 150.
        corner.y = size.y - extent.y;
    } else {
        // Without padding, a width of 100 and a fraction of 0.1 give a fill 10 wide.
        extent.x = fraction * size.x - static_cast<float>(fillPadding.Horizontal());
    }
    fillIndicator->SetSize(extent);
    fillIndicator->SetRelativePosition(Vec3(corner, 0));
}

// Input

float zdSlider::ValueAt(const zdMouseEventArgs& args) const {
    auto [startPixels, endPixels] = TrackEnds(orientation, size);
    // Swapping the ends makes fraction 0 the minimum again, matching the reversal in PlaceThumb.
    if (IsReversed()) std::swap(startPixels, endPixels);
    const std::optional<float> fraction =
        zdTrack::FractionAt(*this, zdTrack::PointOf(*this, startPixels), zdTrack::PointOf(*this, endPixels), args.Ray);
    // A fraction of 0.25 in 0 to 100 gives 25. If the ray yields no fraction, the current value is
    // returned, so callers can pass the result on without a check.
    return fraction ? minValue + *fraction * (maxValue - minValue) : rawValue;
}

bool zdSlider::CanFocus() const {
    return (IsEnabled() && IsVisible()) || zdControl::CanFocus();
}

void zdSlider::OnMouseDown(zdMouseEventArgs& args) {
    if (!IsSet(args.Buttons, zdMouseButtons::Left)) {
        zdControl::OnMouseDown(args);
        return;
    }
    Focus();
    // The value is set before the signals go out, so those who hear of the press read the new one.
    SetValue(ValueAt(args));
    args.Use();
    Signal("OnMouseDown", args);
    raiseMouseDownEvent(args);
}

void zdSlider::OnMouseMove(zdMouseEventArgs& args) {
    if (!IsSet(args.Buttons, zdMouseButtons::Left)) {
        zdControl::OnMouseMove(args);
        return;
    }
    // Each move works from the pointer alone, with no grab offset, so dragging centres the thumb
    // on the pointer wherever it was pressed.
    SetValue(ValueAt(args));
    args.Use();
    Signal("OnMouseMove", args);
    raiseMouseMoveEvent(args);
}

void zdSlider::OnMouseWheel(zdMouseEventArgs& args) {
    // A positive wheel delta raises a vertical slider and lowers a horizontal one: from 10 with a
    // scroll size of 1, a delta of 1 gives 11 or 9.
    const float direction = orientation == zdControlOrientation::Horizontal ? -1.0f : 1.0f;
    SetValue(rawValue + direction * scrollSize * args.WheelDelta);
    args.Use();
    Signal("OnMouseWheel", args);
    raiseMouseWheelEvent(args);
}

void zdSlider::OnKeyDown(zdKeyEventArgs& args) {
    if (args.Used) return;
    float step = 0;
    if (orientation == zdControlOrientation::Vertical) {
        if (args.KeyCode == zdKeyCode::UpArrow) step = scrollSize;
        if (args.KeyCode == zdKeyCode::DownArrow) step = -scrollSize;
    } else {
        if (args.KeyCode == zdKeyCode::LeftArrow) step = -scrollSize;
        if (args.KeyCode == zdKeyCode::RightArrow) step = scrollSize;
        // In a right-to-left slider the left arrow raises the value, so the thumb still moves the
        // way the key points.
        if (rightToLeft) step = -step;
    }
    // Zero means that no key along the slider was pressed, or that the scroll size is 0; either
    // way the base control gets the key.
    if (step == 0) {
        zdControl::OnKeyDown(args);
        return;
    }
    SetValue(rawValue + step);
    args.Use();
}

// Drawing and hooks

void zdSlider::OnRebuildRenderData() {
    renderBackground();
}

// Can be overridden to draw something else behind the indicators. The tint depends on whether the
// slider is enabled, and opacity is applied on top.
void zdSlider::renderBackground() {
    zdBackground::Draw(*this, *renderData, Atlas(), backgroundSprite,
                       ApplyOpacity(IsEnabled() ? color : disabledColor));
}

void zdSlider::OnSizeChanged() {
    zdControl::OnSizeChanged();
    // Both indicators are placed from the slider's size, so they would be left behind if it
    // changed without this.
    updateIndicators();
}

void zdSlider::OnEnabled() {
    // A slider with a zero on one axis only keeps its size.
    if (size == Vec2(0)) SetSize(DEFAULT_SIZE);
    zdControl::OnEnabled();
    updateIndicators();
}

void zdSlider::OnFirstActivation() {
    zdControl::OnFirstActivation();
    updateIndicators();
}
