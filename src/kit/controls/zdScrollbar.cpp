/*
 * Keeps a scroll position within a range and turns track presses, thumb drags, the wheel, keys and
 * arrow buttons into changes of it. Input that scrolls ends in SetValue, which limits and rounds
 * the number, announces a real change, then places the thumb and checks auto-hide. New bounds,
 * scroll sizes and steps take the same path through ChangeRange. A drag relies on the offset
 * stored when the thumb was pressed, and a held arrow on a countdown that runs down each frame.
 * Arrow handlers are attached on enabling and detached on disabling.
 */
#include "kit/controls/zdScrollbar.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "kit/controls/zdControlAtlas.h"
#include "kit/controls/zdTrack.h"
#include "kit/text/sprites/zdAtlas.h"

using engine::Vec2;
using engine::Vec3;

void zdScrollbar::Describe(engine::TypeBuilder<zdScrollbar>& type) {
    using Self = zdScrollbar;
    // Fields bind straight to the members, while properties go through the setters, which limit
    // the value and refresh the bar.
    type.Base<zdControl>()
        .Field("atlas", &Self::atlas)
        .Field("orientation", &Self::orientation)
        .Field("rawValue", &Self::rawValue)
        .Field("minValue", &Self::minValue)
        .Field("maxValue", &Self::maxValue)
        .Field("stepSize", &Self::stepSize)
        .Field("scrollSize", &Self::scrollSize)
        .Field("increment", &Self::increment)
        .Field("thumb", &Self::thumb)
        .Field("track", &Self::track)
        .Field("incButton", &Self::incButton)
        .Field("decButton", &Self::decButton)
        .Field("thumbPadding", &Self::thumbPadding)
        .Field("autoHide", &Self::autoHide)
        .Field("InteractionCooldown", &Self::InteractionCooldown)
        .Property("Value", &Self::Value, &Self::SetValue)
        .Property("MinValue", &Self::MinValue, &Self::SetMinValue)
        .Property("MaxValue", &Self::MaxValue, &Self::SetMaxValue)
        .Property("ScrollSize", &Self::ScrollSize, &Self::SetScrollSize)
        .Property("StepSize", &Self::StepSize, &Self::SetStepSize)
        .Property("IncrementAmount", &Self::IncrementAmount, &Self::SetIncrementAmount)
        .Property("Orientation", &Self::Orientation, &Self::SetOrientation)
        .Property("AutoHide", &Self::AutoHide, &Self::SetAutoHide)
        .Property("Thumb", &Self::Thumb, &Self::SetThumb)
        .Property("Track", &Self::Track, &Self::SetTrack)
        .Property("IncButton", &Self::IncButton, &Self::SetIncButton)
        .Property("DecButton", &Self::DecButton, &Self::SetDecButton)
        .Property("ThumbPadding", &Self::ThumbPadding, &Self::SetThumbPadding)
        .Property("Atlas", &Self::Atlas, &Self::SetAtlas)
        .Event("ValueChanged", &Self::ValueChanged);
}

// The value

float zdScrollbar::adjustValue(float value) const {
    const float range = std::max(maxValue - minValue, 0.0f);
    // The largest value leaves a full scroll size in view: with a range of 0 to 100 and a scroll
    // size of 30 it is 70. If the scroll size exceeds the range, it falls back to the minimum.
    const float largest = minValue + std::max(range - scrollSize, 0.0f);
    value = std::min(value, largest);
    value = std::max(value, minValue);
    // Steps are counted from 0, not from the minimum: 47 with a step of 10 gives 40. The test also
    // keeps a step of 0 out of the division.
    return stepSize > 0 ? std::floor(value / stepSize) * stepSize : value;
}

// The event is raised only when the adjusted value differs noticeably from the old one, so pushing
// against an end stays silent.
void zdScrollbar::SetValue(float value) {
    const float adjusted = adjustValue(value);
    if (!engine::Near(adjusted, rawValue)) {
        rawValue = adjusted;
        OnValueChanged();
    }
    // These run even for an unchanged value, because ChangeRange comes through here after altering
    // a bound or the scroll size, and both alter the thumb and the need for the bar.
    updateThumb();
    doAutoHide();
}

void zdScrollbar::ChangeRange(float& field, float value) {
    if (value == field) return;
    field = value;
    // Setting the current value again fits it to the new limits. With a step of 1, a scroll size
    // of 30 and a value of 70, lowering the maximum from 100 to 50 moves the value to 20 and
    // raises the event.
    SetValue(rawValue);
    Invalidate();
    doAutoHide();
}

void zdScrollbar::OnValueChanged() {
    doAutoHide();
    Invalidate();
    SignalHierarchy("OnValueChanged", rawValue);
    // rawValue is already stored by now, so a listener that reads Value gets the same number it is
    // passed.
    ValueChanged.Raise(*this, rawValue);
}

void zdScrollbar::SetAutoHide(bool value) {
    if (Change(autoHide, value)) doAutoHide();
}

void zdScrollbar::doAutoHide() {
    if (!autoHide) return;
    // Both sides are rounded up, so a fraction of a unit does not bring the bar up: 99.2 in view
    // of 99.8 compares 100 with 100 and hides it. With autoHide off, visibility is left alone.
    SetIsVisible(std::ceil(scrollSize) < std::ceil(maxValue - minValue));
}

void zdScrollbar::SetThumbPadding(zdMargins value) {
    if (orientation == zdControlOrientation::Vertical) {
        // The sides across the bar are zeroed before the comparison, so a change in those alone
        // counts as no change.
        value.left = value.right = 0;
    } else {
        value.top = value.bottom = 0;
    }
    if (value == thumbPadding) return;
    thumbPadding = value;
    updateThumb();
}

zdAtlas* zdScrollbar::Atlas() const {
    return zdControlAtlas::Resolve(*this, atlas);
}

void zdScrollbar::SetAtlas(zdAtlas* value) {
    zdControlAtlas::Change(*this, atlas, value);
}

// The thumb

void zdScrollbar::updateThumb() {
    // A hidden bar is skipped, so its thumb keeps its last place until a later call finds the bar
    // visible.
    if (controls.IsEmpty() || !thumb || !track || !IsVisible()) return;
    const float range = maxValue - minValue;
    // Besides hiding a thumb that has nowhere to go, this keeps range and range - scrollSize above
    // zero for the divisions below.
    if (range <= 0 || range <= scrollSize) {
        thumb->Hide();
        return;
    }
    thumb->Show();

    const int axis = Axis();
    const bool vertical = orientation == zdControlOrientation::Vertical;
    const float trackLength = track->Size()[axis];
    // The thumb takes the share of the track that is in view, but never less than its own minimum:
    // a track of 200, a range of 100 and a scroll size of 25 give 50.
    const float thumbLength = std::max(trackLength * scrollSize / range, thumb->CalculateMinimumSize()[axis]);
    if (vertical) {
        thumb->SetSize({thumb->Width(), thumbLength - static_cast<float>(thumbPadding.Vertical())});
    } else {
        thumb->SetSize({thumbLength - static_cast<float>(thumbPadding.Horizontal()), thumb->Height()});
    }

    // Across the bar the thumb is centred on the track; along it, it starts after the leading
    // padding.
    Vec3 place = vertical ? Vec3((track->Width() - thumb->Width()) * 0.5f, thumbPadding.top, 0)
                          : Vec3(thumbPadding.left, (track->Height() - thumb->Height()) * 0.5f, 0);
    // The travel is the track less the thumb, so the largest value puts the thumb at the far end.
    // With a track of 200, a thumb of 50, a range of 0 to 100 and a scroll size of 25, a value of
    // 75 moves it by 75 / 75 * 150 = 150.
    place[axis] += (rawValue - minValue) / (range - scrollSize) * (trackLength - thumbLength);
    // The place so far is relative to the track. A thumb that is a direct child of the bar needs
    // the track's own position added.
    if (thumb->Parent() == this) place += track->RelativePosition();
    thumb->SetRelativePosition(place);
}

void zdScrollbar::OnSizeChanged() {
    zdControl::OnSizeChanged();
    updateThumb();
}

void zdScrollbar::OnRebuildRenderData() {
    updateThumb();
}

// Adds the parts up along the bar and takes the largest across it, with missing parts counting as
// zero. Two 16 by 16 buttons and a 16 by 10 thumb on a vertical bar need 16 by 42.
engine::Vec2 zdScrollbar::CalculateMinimumSize() {
    const auto minimumOf = [](zdControl* part) { return part ? part->CalculateMinimumSize() : Vec2(0); };
    const Vec2 dec = minimumOf(decButton.Get()), inc = minimumOf(incButton.Get()), bar = minimumOf(thumb.Get());
    const Vec2 needed = orientation == zdControlOrientation::Vertical
                            ? Vec2(std::max({dec.x, inc.x, bar.x}), dec.y + inc.y + bar.y)
                            : Vec2(dec.x + inc.x + bar.x, std::max({dec.y, inc.y, bar.y}));
    return glm::max(needed, zdControl::CalculateMinimumSize());
}

bool zdScrollbar::CanFocus() const {
    return (IsEnabled() && IsVisible()) || zdControl::CanFocus();
}

// The pointer

bool zdScrollbar::IsFromArrow(const zdMouseEventArgs& args) const {
    const zdControl* source = args.Source.Get();
    return source && ((incButton && incButton->Contains(source)) || (decButton && decButton->Contains(source)));
}

bool zdScrollbar::IsLeftOnTrackOrThumb(const zdMouseEventArgs& args) const {
    const zdControl* source = args.Source.Get();
    const bool onPart = source && ((thumb && thumb->Contains(source)) || (track && track->Contains(source)));
    return onPart && IsSet(args.Buttons, zdMouseButtons::Left);
}

std::optional<float> zdScrollbar::getValueFromMouseEvent(const zdMouseEventArgs& args) const {
    if (!track) return std::nullopt;
    const auto corners = track->GetCorners();
    // The track runs from corner 0 to corner 2 when vertical and to corner 1 when horizontal.
    const Vec3 end = orientation == zdControlOrientation::Vertical ? corners[2] : corners[1];
    const zdControl* source = args.Source.Get();
    // The grab offset applies only to events from the thumb; a press on the bare track must not
    // inherit one left over from an earlier drag.
    const bool fromThumb = source && thumb && thumb->Contains(source);
    const std::optional<float> fraction =
        zdTrack::FractionAt(*this, corners[0], end, args.Ray, fromThumb ? thumbMouseOffset : Vec3(0));
    if (!fraction) return std::nullopt;
    // The whole track maps to the whole range, without taking off the scroll size, so callers have
    // to allow for the part in view themselves.
    return minValue + *fraction * (maxValue - minValue);
}

// Moves one scroll size towards the pointer and does nothing when it points inside the part in
// view. With a value of 20 and a scroll size of 10, pointing at 50 gives 30, at 5 gives 10, and at
// 25 changes nothing.
void zdScrollbar::updateFromTrackClick(const zdMouseEventArgs& args) {
    const std::optional<float> pointed = getValueFromMouseEvent(args);
    if (!pointed) return;
    if (*pointed > rawValue + scrollSize) {
        SetValue(rawValue + scrollSize);
    } else if (*pointed < rawValue) {
        SetValue(rawValue - scrollSize);
    }
}

// Stores how far the thumb's middle lies from the point pressed, so that a drag does not make the
// thumb jump to the pointer. The caller must have checked that there is a thumb.
void zdScrollbar::GrabThumb(const engine::Ray& ray) {
    const Vec3 center = thumb->GetCenter();
    const engine::Plane face = engine::Plane::Through(center, -thumb->GetTransform().Forward());
    const std::optional<float> distance = face.Intersect(ray);
    constexpr float REACH = 1000;
    // If the ray misses the thumb's plane or meets it beyond the reach, the offset is cleared
    // rather than kept from the last grab.
    thumbMouseOffset = distance && *distance <= REACH ? center - ray.At(*distance) : Vec3(0);
}

void zdScrollbar::OnMouseDown(zdMouseEventArgs& args) {
    if (IsSet(args.Buttons, zdMouseButtons::Left)) Focus();
    // The arrows have their own handlers, so the bar only takes the focus here and leaves the step
    // to them.
    if (IsFromArrow(args)) return;
    if (!IsLeftOnTrackOrThumb(args)) {
        zdControl::OnMouseDown(args);
        return;
    }
    // The thumb is tested before the track, since a thumb nested in the track would count as part
    // of both.
    if (thumb && thumb->Contains(args.Source.Get())) {
        GrabThumb(args.Ray);
    } else {
        updateFromTrackClick(args);
    }
    args.Use();
    Signal("OnMouseDown", args);
}

void zdScrollbar::OnMouseMove(zdMouseEventArgs& args) {
    if (IsFromArrow(args)) return;
    if (!IsLeftOnTrackOrThumb(args)) {
        zdControl::OnMouseMove(args);
        return;
    }
    if (const std::optional<float> pointed = getValueFromMouseEvent(args)) {
        // The pointer marks the middle of the part in view, hence half a scroll size off: pointing
        // at 50 with a scroll size of 20 gives 40, which shows 40 to 60.
        SetValue(std::max(minValue, *pointed - scrollSize * 0.5f));
    }
    args.Use();
    Signal("OnMouseMove", args);
}

void zdScrollbar::OnMouseHover(zdMouseEventArgs& args) {
    const zdControl* source = args.Source.Get();
    // A button held on the thumb must not page; only the bare track repeats, until the part in
    // view reaches the pointer.
    if (IsFromArrow(args) || (source && thumb && thumb->Contains(source))) return;
    if (!IsLeftOnTrackOrThumb(args)) {
        zdControl::OnMouseHover(args);
        return;
    }
    updateFromTrackClick(args);
    args.Use();
    Signal("OnMouseHover", args);
}

void zdScrollbar::OnMouseWheel(zdMouseEventArgs& args) {
    // A positive wheel delta lowers the value. The event is used up even when the value is already
    // at its end.
    SetValue(rawValue - increment * args.WheelDelta);
    args.Use();
    Signal("OnMouseWheel", args);
}

void zdScrollbar::OnKeyDown(zdKeyEventArgs& args) {
    const bool vertical = orientation == zdControlOrientation::Vertical;
    const zdKeyCode back = vertical ? zdKeyCode::UpArrow : zdKeyCode::LeftArrow;
    const zdKeyCode forward = vertical ? zdKeyCode::DownArrow : zdKeyCode::RightArrow;
    // Only the two keys along the bar scroll; the others go to the base control.
    if (args.KeyCode != back && args.KeyCode != forward) {
        zdControl::OnKeyDown(args);
        return;
    }
    SetValue(rawValue + (args.KeyCode == forward ? increment : -increment));
    args.Use();
}

// The arrows

void zdScrollbar::ChangeArrow(engine::Ref<zdControl>& arrow, zdControl* value) {
    if (arrow.Get() == value) return;
    // Detaching has to come before the assignment, because ListenToArrows reaches only the arrows
    // currently stored and would miss the one being replaced.
    ListenToArrows(false);
    arrow = value;
    // While the bar is off nothing is attached; OnEnabled does that later.
    if (IsSwitchedOn()) ListenToArrows(true);
    Invalidate();
}

void zdScrollbar::ListenToArrows(bool listen) {
    for (zdControl* arrow : {incButton.Get(), decButton.Get()}) {
        if (!arrow) continue;
        // Removing first makes repeated calls harmless: an arrow never ends up with two handlers
        // and a double step.
        arrow->MouseDown.RemoveAll(this);
        arrow->MouseHover.RemoveAll(this);
        if (!listen) continue;
        arrow->MouseDown.Add(this,
                             [this](zdControl& pressed, zdMouseEventArgs& args) { OnArrowPressed(pressed, args); });
        arrow->MouseHover.Add(this, [this](zdControl& held, zdMouseEventArgs& args) { OnArrowHeld(held, args); });
    }
}

void zdScrollbar::OnArrowPressed(zdControl& arrow, zdMouseEventArgs& args) {
    if (!IsSet(args.Buttons, zdMouseButtons::Left)) return;
    // Each step restarts the countdown, including those from OnArrowHeld, so at the default 0.3 a
    // held arrow steps at once and then about every 0.3 seconds.
    _interactionCounter = InteractionCooldown;
    // Any arrow other than the increment button counts as the decrement button.
    SetValue(rawValue + (&arrow == incButton.Get() ? increment : -increment));
    args.Use();
}

void zdScrollbar::OnArrowHeld(zdControl& arrow, zdMouseEventArgs& args) {
    if (_interactionCounter <= 0) OnArrowPressed(arrow, args);
}

// Hooks

void zdScrollbar::OnEnabled() {
    zdControl::OnEnabled();
    // Also on enabling again, or a bar that was switched off would keep dead arrows.
    ListenToArrows(true);
}

void zdScrollbar::OnFrame() {
    zdControl::OnFrame();
    // The countdown may end slightly below zero, which is why OnArrowHeld tests for zero or less.
    if (_interactionCounter > 0) _interactionCounter -= engine::Clock::FrameTime();
}

void zdScrollbar::OnDisabled() {
    zdControl::OnDisabled();
    ListenToArrows(false);
}
