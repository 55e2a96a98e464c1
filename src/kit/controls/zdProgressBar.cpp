/*
 * Keeps a value inside a range and draws it as a progress sprite over a background. Value changes
 * from code, the pointer, the wheel and the keys all pass through SetValue, which clamps, drops
 * changes too small to matter and then calls OnValueChanged to redraw and notify. Drawing turns
 * the value into a fraction of the range, and ValueAt does the reverse for the pointer. Input
 * handlers act only while the bar is a slider, but hand the event to the base class in either
 * case.
 */
#include "kit/controls/zdProgressBar.h"

#include <cmath>

#include "engine/core/Math.h"
#include "kit/controls/zdControlAtlas.h"
#include "kit/controls/zdTrack.h"
#include "kit/text/sprites/zdSlicedSprite.h"

using engine::Vec2;
using engine::Vec3;

namespace {

/// Of the range, for each notch of the wheel and each press of an arrow key.
constexpr float STEP_FRACTION = 0.1f;

}  // namespace

void zdProgressBar::Describe(engine::TypeBuilder<zdProgressBar>& type) {
    using Self = zdProgressBar;
    // A write through a bound field skips the clamping and notification that the matching property
    // performs.
    type.Base<zdControl>()
        .Field("atlas", &Self::atlas)
        .Field("backgroundSprite", &Self::backgroundSprite)
        .Field("progressSprite", &Self::progressSprite)
        .Field("progressColor", &Self::progressColor)
        .Field("rawValue", &Self::rawValue)
        .Field("minValue", &Self::minValue)
        .Field("maxValue", &Self::maxValue)
        .Field("fillMode", &Self::fillMode)
        .Field("padding", &Self::padding)
        .Field("actAsSlider", &Self::actAsSlider)
        .Property("Value", &Self::Value, &Self::SetValue)
        .Property("MinValue", &Self::MinValue, &Self::SetMinValue)
        .Property("MaxValue", &Self::MaxValue, &Self::SetMaxValue)
        .Property("Atlas", &Self::Atlas, &Self::SetAtlas)
        .Property("BackgroundSprite", &Self::BackgroundSprite, &Self::SetBackgroundSprite)
        .Property("ProgressSprite", &Self::ProgressSprite, &Self::SetProgressSprite)
        .Property("ProgressColor", &Self::ProgressColor, &Self::SetProgressColor)
        .Property("FillMode", &Self::FillMode, &Self::SetFillMode)
        .Property("Padding", &Self::Padding, &Self::SetPadding)
        .Property("ActAsSlider", &Self::ActAsSlider, &Self::SetActAsSlider)
        .Method("OnValueChanged", &Self::OnValueChanged)
        .Event("ValueChanged", &Self::ValueChanged);
}

void zdProgressBar::SetValue(float value) {
    // The minimum is applied last, so it wins when the bounds are crossed: with a minimum of 2 and
    // a maximum of 1, the result is 2.
    value = std::max(minValue, std::min(maxValue, value));
    if (engine::Near(value, rawValue)) return;
    rawValue = value;
    OnValueChanged();
}

void zdProgressBar::SetMinValue(float value) {
    if (value == minValue) return;
    minValue = value;
    // The new bound is stored first because SetValue clamps to it. Raising the minimum from 0 to
    // 0.5 with a value of 0.25 moves the value to 0.5 and notifies.
    if (value > rawValue) SetValue(value);
    // Needed even when the value stays, since the same value is now a different fraction of the
    // range.
    Invalidate();
}

void zdProgressBar::SetMaxValue(float value) {
    if (value == maxValue) return;
    maxValue = value;
    if (value < rawValue) SetValue(value);
    Invalidate();
}

// Runs after rawValue is stored, so listeners that read the bar see the new value. The hierarchy
// is told before the subscribers of ValueChanged.
void zdProgressBar::OnValueChanged() {
    Invalidate();
    SignalHierarchy("OnValueChanged", rawValue);
    ValueChanged.Raise(*this, rawValue);
}

zdAtlas* zdProgressBar::Atlas() const {
    return zdControlAtlas::Resolve(*this, atlas);
}

void zdProgressBar::SetAtlas(zdAtlas* value) {
    zdControlAtlas::Change(*this, atlas, value);
}

void zdProgressBar::SetBackgroundSprite(const std::string& value) {
    if (value == backgroundSprite) return;
    backgroundSprite = value;
    // Atlas() is called first because it resolves the atlas member, which the lookup then uses
    // directly.
    const zdAtlas::ItemInfo* item = Atlas() ? atlas->Item(value) : nullptr;
    if (item && size == Vec2(0)) SetSize(item->sizeInPixels);
    Invalidate();
}

float zdProgressBar::Fraction() const {
    const float range = maxValue - minValue;
    // A range of 10 to 30 with a value of 15 gives 5 / 20 = 0.25. The test for an empty range
    // avoids dividing by zero.
    return range == 0 ? 0 : (rawValue - minValue) / range;
}

// Drawing

void zdProgressBar::RenderItem(const std::string& name, engine::Color32 tint, Vec3 corner, Vec2 extent,
                               float fillAmount) {
    const zdAtlas::ItemInfo* item = atlas->Item(name);
    // A name that the atlas lacks draws nothing. The caller must have resolved the atlas already,
    // as it is not checked here.
    if (!item) return;
    zdSlicedSprite::renderItem(*renderData, {.atlas = atlas.Get(),
                                             .spriteInfo = item,
                                             .color = ApplyOpacity(tint),
                                             .pixelsToUnits = PixelsToUnits(),
                                             .size = extent,
                                             .fillAmount = fillAmount,
                                             .offset = corner});
}

void zdProgressBar::OnRebuildRenderData() {
    if (!Atlas()) return;
    atlas->CreateMaterial();
    renderData->Material = atlas->Material();

    const bool enabled = IsEnabled();
    const Vec3 upperLeft = zdPivotExtensions::TransformToUpperLeft(pivot, size);
    // The background goes in first so that the progress lies over it.
    RenderItem(backgroundSprite, enabled ? color : disabledColor, upperLeft, size, 1);

    const zdAtlas::ItemInfo* progress = atlas->Item(progressSprite);
    if (!progress) return;
    // The top padding is subtracted because y runs up in the space the sprites are drawn in.
    const Vec3 corner = upperLeft + Vec3(padding.left, -padding.top, 0);
    Vec2 extent = size - Vec2(padding.Horizontal(), padding.Vertical());
    float fillAmount = 1;
    if (fillMode == zdProgressFillMode::Stretch) {
        // The width never drops below the sprite's left and right borders together. For an inner
        // width of 180 and borders of 24, a fraction of 0.25 gives 45, while 0.1 would give 18 and
        // is held at 24; a value at the minimum also shows 24.
        extent.x = std::max(static_cast<float>(progress->border.Horizontal()), Fraction() * extent.x);
    } else {
        fillAmount = Fraction();
    }
    RenderItem(progressSprite, enabled ? progressColor : disabledColor, corner, extent, fillAmount);
}

// Acting as a slider

float zdProgressBar::ValueAt(const zdMouseEventArgs& args) const {
    // The track runs at half height between the left and right padding. On a bar 200 wide with
    // padding of 10 it goes from 10 to 190, so a pointer at 100 is halfway along.
    const float middle = size.y / 2;
    const Vec3 start = zdTrack::PointOf(*this, {static_cast<float>(padding.left), middle});
    const Vec3 end = zdTrack::PointOf(*this, {size.x - static_cast<float>(padding.right), middle});
    const std::optional<float> fraction = zdTrack::FractionAt(*this, start, end, args.Ray);
    // Without a fraction the present value is returned, which SetValue then treats as no change.
    return fraction ? minValue + *fraction * (maxValue - minValue) : rawValue;
}

void zdProgressBar::OnMouseDown(zdMouseEventArgs& args) {
    if (actAsSlider && IsSet(args.Buttons, zdMouseButtons::Left)) {
        // Takes the focus so that the arrow keys can go on from the pressed value.
        Focus();
        SetValue(ValueAt(args));
        args.Use();
    }
    zdControl::OnMouseDown(args);
}

void zdProgressBar::OnMouseMove(zdMouseEventArgs& args) {
    if (actAsSlider && IsSet(args.Buttons, zdMouseButtons::Left)) {
        SetValue(ValueAt(args));
        args.Use();
    }
    zdControl::OnMouseMove(args);
}

void zdProgressBar::OnMouseWheel(zdMouseEventArgs& args) {
    if (actAsSlider) {
        // The wheel is rounded to whole notches, and a positive delta lowers the value: over a
        // range of 200, a delta of 1 takes off 20 and a delta of 0.4 changes nothing, though the
        // event is still used.
        SetValue(rawValue + (maxValue - minValue) * STEP_FRACTION * std::nearbyint(-args.WheelDelta));
        args.Use();
    }
    zdControl::OnMouseWheel(args);
}

void zdProgressBar::OnKeyDown(zdKeyEventArgs& args) {
    if (actAsSlider && (args.KeyCode == zdKeyCode::LeftArrow || args.KeyCode == zdKeyCode::RightArrow)) {
        const float step = (maxValue - minValue) * STEP_FRACTION;
        // A step past either end is cut off by SetValue.
        SetValue(rawValue + (args.KeyCode == zdKeyCode::RightArrow ? step : -step));
        args.Use();
    }
    zdControl::OnKeyDown(args);
}
