// The recognisers of a moving finger: pan and flick.
#include <limits>

#include "data/base/PhysicalScreen.h"
#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Message.h"
#include "kit/animation/gestures/zdFlickGesture.h"
#include "kit/animation/gestures/zdPanGesture.h"
#include "kit/core/zdControl.h"
#include "kit/core/zdEventArgs.h"

namespace {

// A screen diagonal above this counts as a tablet and doubles the flick's vertical tolerance.
constexpr float TABLET_INCHES = 6;

// The mean of the touches: (0, 0) and (100, 40) give (50, 20). The fallback for an empty list
// avoids a division by zero.
engine::Vec2 CenterOf(const zdTouchEventArgs& args) {
    if (args.Touches.empty()) return args.Position;
    engine::Vec2 sum{0};
    for (const zdTouchInfo& touch : args.Touches) sum += touch.position;
    return sum / static_cast<float>(args.Touches.size());
}

}  // namespace

void zdPanGesture::Describe(engine::TypeBuilder<zdPanGesture>& type) {
    type.Base<zdGestureBase>()
        .Field("minDistance", &zdPanGesture::minDistance)
        .Field("maxXDistance", &zdPanGesture::maxXDistance)
        .Event("PanGestureStart", &zdPanGesture::PanGestureStart)
        .Event("PanGestureMove", &zdPanGesture::PanGestureMove)
        .Event("PanGestureEnd", &zdPanGesture::PanGestureEnd)
        .Property("MinimumDistance", &zdPanGesture::MinimumDistance, &zdPanGesture::SetMinimumDistance)
        .Property("Delta", &zdPanGesture::Delta)
        .Method("OnMouseDown", &zdPanGesture::OnMouseDown)
        .Method("OnMouseMove", &zdPanGesture::OnMouseMove)
        .Method("OnMouseUp", &zdPanGesture::OnMouseUp)
        .Method("OnMultiTouch", &zdPanGesture::OnMultiTouch)
        .Method("OnMultiTouchEnd", &zdPanGesture::OnMultiTouchEnd);
}

void zdPanGesture::OnMouseDown(zdControl&, zdMouseEventArgs& args) {
    Arm(args.Position);
    delta = engine::Vec2(0);
}

void zdPanGesture::OnMouseMove(zdControl&, zdMouseEventArgs& args) {
    const engine::Vec2 travel = glm::abs(args.Position - startPosition);
    // With both limits at 25, a travel of (10, 30) begins the pan and (30, 40) does not. The
    // latter is no final refusal: the state stays Possible, so a later (20, 40) still begins it.
    // Once under way, Follow ignores this test.
    Follow(args.Position, travel.y >= minDistance && travel.x < maxXDistance);
}

void zdPanGesture::OnMultiTouch(zdControl&, zdTouchEventArgs& args) {
    const engine::Vec2 center = CenterOf(args);
    if (!multiTouchMode) {
        // A one-finger pan ends, with its event, before the fingers' middle takes over. End also
        // overwrites startPosition and may leave the state Ended or Cancelled, so both are set
        // after it.
        End();
        multiTouchMode = true;
        state = zdGestureState::Possible;
        startPosition = center;
        return;
    }
    // Straight distance, so sideways counts too: a travel of (15, 20) is exactly 25 and begins the
    // pan.
    Follow(center, DistanceFromStart(center) >= minDistance);
}

void zdPanGesture::OnMultiTouchEnd() {
    // Leaves the state neither Possible nor under way, so a finger still down pans again only
    // after a new OnMouseDown.
    End();
    multiTouchMode = false;
}

// Moves the state from Possible to Began to Changed and ignores calls in any other state. The
// fields are set before each event so that handlers read current values. From a press at (0, 0), a
// move to (0, 30) starts with a delta of (0, 30), and one to (0, 42) then reports (0, 12).
void zdPanGesture::Follow(engine::Vec2 position, bool isFarEnough) {
    if (state == zdGestureState::Possible) {
        if (!isFarEnough) return;
        state = zdGestureState::Began;
        currentPosition = position;
        delta = position - startPosition;
        PanGestureStart.Raise(*this);
    } else if (IsUnderWay()) {
        state = zdGestureState::Changed;
        delta = position - currentPosition;
        currentPosition = position;
        PanGestureMove.Raise(*this);
    }
}

void zdPanGesture::End() {
    delta = engine::Vec2(0);
    // Far off any screen. It is overwritten before PanGestureEnd is raised, so handlers of that
    // event cannot read the press point; currentPosition still holds the last point reported.
    startPosition = engine::Vec2(std::numeric_limits<float>::lowest());
    if (IsUnderWay()) {
        state = zdGestureState::Ended;
        PanGestureEnd.Raise(*this);
    } else if (state == zdGestureState::Possible) {
        state = zdGestureState::Cancelled;
    }
}

void zdFlickGesture::Describe(engine::TypeBuilder<zdFlickGesture>& type) {
    type.Base<zdGestureBase>()
        .Field("timeout", &zdFlickGesture::timeout)
        .Field("minDistance", &zdFlickGesture::minDistance)
        .Field("maxYDistance", &zdFlickGesture::maxYDistance)
        .Event("FlickGesture", &zdFlickGesture::FlickGesture)
        .Property("Timeout", &zdFlickGesture::Timeout, &zdFlickGesture::SetTimeout)
        .Property("MinimumDistance", &zdFlickGesture::MinimumDistance, &zdFlickGesture::SetMinimumDistance)
        .Property("DeltaTime", &zdFlickGesture::DeltaTime, &zdFlickGesture::SetDeltaTime)
        .Method("OnMouseDown", &zdFlickGesture::OnMouseDown)
        .Method("OnMouseHover", &zdFlickGesture::OnMouseHover)
        .Method("OnMouseMove", &zdFlickGesture::OnMouseMove)
        .Method("OnMouseUp", &zdFlickGesture::OnMouseUp)
        .Method("OnMultiTouch", &zdFlickGesture::OnMultiTouch)
        .Method("OnMultiTouchEnd", &zdFlickGesture::OnMultiTouchEnd);
}

void zdFlickGesture::OnFirstActivation() {
    // Here 25 pixels become 50.
    if (PhysicalScreen::DiagonalInches() > TABLET_INCHES) maxYDistance *= 2;
}

void zdFlickGesture::OnMouseDown(zdControl&, zdMouseEventArgs& args) {
    Arm(args.Position);
    // Rest is counted from the press until the first move.
    hoverTime = startTime;
}

void zdFlickGesture::OnMouseHover(zdControl&, zdMouseEventArgs& args) {
    // Only a press that has not moved can restart. hoverTime is left alone here, so after the
    // first timeout each further hover moves the start again. Pressed at 0 s and hovering until
    // 0.4 s, a swipe released at 0.6 s counts as 0.2 s and is within the 0.25 s limit.
    if (state != zdGestureState::Possible || engine::Clock::PreciseRealTime() - hoverTime < timeout) return;
    // The finger rested: the flick is measured from here.
    startPosition = currentPosition = args.Position;
    startTime = engine::Clock::PreciseRealTime();
}

void zdFlickGesture::OnMouseMove(zdControl&, zdMouseEventArgs& args) {
    hoverTime = engine::Clock::PreciseRealTime();
    if (!IsPossibleOrBegan()) return;
    // Any movement, however small, begins the attempt; distance and time are judged on release.
    state = zdGestureState::Began;
    currentPosition = args.Position;
}

void zdFlickGesture::OnMouseUp(zdControl&, zdMouseEventArgs& args) {
    // A press released without a move is no flick and raises nothing.
    if (state != zdGestureState::Began) return;
    currentPosition = args.Position;
    const engine::Vec2 travel = glm::abs(currentPosition - startPosition);
    // With the default limits, (60, 10) in 0.2 s is a flick; (60, 30) fails unless the tablet
    // limit of 50 applies.
    if (Elapsed() > timeout || travel.x < minDistance || travel.y > maxYDistance) {
        state = zdGestureState::Failed;
        return;
    }
    state = zdGestureState::Ended;
    // State and duration are stored before the event and the message, so receivers of either can
    // read them.
    deltaTime = Elapsed();
    FlickGesture.Raise(*this);
    engine::Send(GetObject(), "OnFlickGesture", *this);
}
