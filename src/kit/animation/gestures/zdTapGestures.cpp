// The recognisers of one finger that stays in place: tap, double tap and hold.
#include "engine/reflection/Reflection.h"
#include "kit/animation/gestures/zdDoubleTapGesture.h"
#include "kit/animation/gestures/zdHoldGesture.h"
#include "kit/animation/gestures/zdTapGesture.h"
#include "kit/core/zdControl.h"
#include "kit/core/zdEventArgs.h"

void zdTapGesture::Describe(engine::TypeBuilder<zdTapGesture>& type) {
    type.Base<zdGestureBase>()
        .Field("timeout", &zdTapGesture::timeout)
        .Field("maxDistance", &zdTapGesture::maxDistance)
        .Event("TapGesture", &zdTapGesture::TapGesture)
        .Property("Timeout", &zdTapGesture::Timeout, &zdTapGesture::SetTimeout)
        .Property("MaximumDistance", &zdTapGesture::MaximumDistance, &zdTapGesture::SetMaximumDistance)
        .Method("OnMouseDown", &zdTapGesture::OnMouseDown)
        .Method("OnMouseMove", &zdTapGesture::OnMouseMove)
        .Method("OnMouseUp", &zdTapGesture::OnMouseUp)
        .Method("OnMultiTouch", &zdTapGesture::OnMultiTouch);
}

// Hands the press position to Arm. From here on the state decides the outcome: a move can only
// turn it to Failed, and the release reports a tap only if it is still Possible.
void zdTapGesture::OnMouseDown(zdControl&, zdMouseEventArgs& args) {
    Arm(args.Position);
}

// Fails the tap as soon as the pointer is further than maxDistance from where it was pressed. With
// the default of 25 pixels, a distance of exactly 25 still passes and 25.5 fails.
void zdTapGesture::OnMouseMove(zdControl&, zdMouseEventArgs& args) {
    if (!IsPossibleOrBegan()) return;
    currentPosition = args.Position;
    if (DistanceFromStart(currentPosition) > maxDistance) state = zdGestureState::Failed;
}

// The time limit is tested only here, on release. With the default timeout of 0.25 seconds, a
// release after 0.25 still counts as a tap, while one after 0.3 leaves the state at Failed. A
// press that has already failed ends as None and reports nothing.
void zdTapGesture::OnMouseUp(zdControl&, zdMouseEventArgs& args) {
    if (state != zdGestureState::Possible) {
        state = zdGestureState::None;
    } else if (Elapsed() <= timeout) {
        currentPosition = args.Position;
        // Position and state are settled before the report, so a handler that looks at the gesture
        // finds it already Ended.
        state = zdGestureState::Ended;
        Report(TapGesture, "OnTapGesture");
    } else {
        state = zdGestureState::Failed;
    }
}

void zdDoubleTapGesture::Describe(engine::TypeBuilder<zdDoubleTapGesture>& type) {
    type.Base<zdGestureBase>()
        .Field("timeout", &zdDoubleTapGesture::timeout)
        .Field("maxDistance", &zdDoubleTapGesture::maxDistance)
        .Event("DoubleTapGesture", &zdDoubleTapGesture::DoubleTapGesture)
        .Property("Timeout", &zdDoubleTapGesture::Timeout, &zdDoubleTapGesture::SetTimeout)
        .Property("MaximumDistance", &zdDoubleTapGesture::MaximumDistance, &zdDoubleTapGesture::SetMaximumDistance)
        .Method("OnMouseDown", &zdDoubleTapGesture::OnMouseDown)
        .Method("OnMouseLeave", &zdDoubleTapGesture::OnMouseLeave)
        .Method("OnMultiTouch", &zdDoubleTapGesture::OnMultiTouch)
        .Method("OnMultiTouchEnd", &zdDoubleTapGesture::OnMultiTouchEnd);
}

// Recognises the pair on the second press, without waiting for its release. The first press only
// arms the gesture.
void zdDoubleTapGesture::OnMouseDown(zdControl&, zdMouseEventArgs& args) {
    // The state is tested first, so time and distance are compared only when an earlier press has
    // armed the gesture. Both limits are inclusive.
    const bool isSecond =
        state == zdGestureState::Possible && Elapsed() <= timeout && DistanceFromStart(args.Position) <= maxDistance;
    // A press that comes too late or too far away is not thrown away: it becomes the first press
    // of a new pair.
    if (!isSecond) return Arm(args.Position);
    // The start moves to the second press too, so handlers see where the pair was completed and
    // not where it began.
    startPosition = currentPosition = args.Position;
    state = zdGestureState::Began;
    Report(DoubleTapGesture, "OnDoubleTapGesture");
    Finish();
}

void zdHoldGesture::Describe(engine::TypeBuilder<zdHoldGesture>& type) {
    type.Base<zdGestureBase>()
        .Field("minTime", &zdHoldGesture::minTime)
        .Field("maxDistance", &zdHoldGesture::maxDistance)
        .Event("HoldGestureStart", &zdHoldGesture::HoldGestureStart)
        .Event("HoldGestureEnd", &zdHoldGesture::HoldGestureEnd)
        .Property("MinimumTime", &zdHoldGesture::MinimumTime, &zdHoldGesture::SetMinimumTime)
        .Property("MaximumDistance", &zdHoldGesture::MaximumDistance, &zdHoldGesture::SetMaximumDistance)
        .Property("HoldLength", &zdHoldGesture::HoldLength)
        .Method("OnMouseDown", &zdHoldGesture::OnMouseDown)
        .Method("OnMouseMove", &zdHoldGesture::OnMouseMove)
        .Method("OnMouseUp", &zdHoldGesture::OnMouseUp)
        .Method("OnMultiTouch", &zdHoldGesture::OnMultiTouch);
}

void zdHoldGesture::OnMouseDown(zdControl&, zdMouseEventArgs& args) {
    Arm(args.Position);
}

// A finger that keeps still need not cause any mouse event, so the hold is detected by looking at
// the clock on each frame. Leaving Possible before the report means that one press reports its
// start only once.
void zdHoldGesture::OnFrame() {
    if (state != zdGestureState::Possible || Elapsed() < minTime) return;
    state = zdGestureState::Began;
    Report(HoldGestureStart, "OnHoldGestureStart");
}

void zdHoldGesture::OnMouseMove(zdControl&, zdMouseEventArgs& args) {
    if (!IsPossibleOrBegan()) return;
    currentPosition = args.Position;
    // Drifting too far before the hold has begun fails it silently; drifting after that cancels it
    // and reports the end.
    if (DistanceFromStart(currentPosition) > maxDistance) CancelOrFail();
}

void zdHoldGesture::OnMouseUp(zdControl&, zdMouseEventArgs& args) {
    // Only a hold that has begun has an end to report. After an early release, or after a cancel
    // that has already reported the end, the state just returns to None.
    if (state == zdGestureState::Began) {
        currentPosition = args.Position;
        state = zdGestureState::Ended;
        Report(HoldGestureEnd, "OnHoldGestureEnd");
    }
    state = zdGestureState::None;
}

void zdHoldGesture::OnMultiTouch() {
    CancelOrFail();
}

// Keeps the start and end events paired: once the start has been reported, breaking off must
// report the end as well. Handlers can tell the two endings apart by the state, which is Cancelled
// here and Ended after a normal release.
void zdHoldGesture::CancelOrFail() {
    if (state == zdGestureState::Began) {
        state = zdGestureState::Cancelled;
        Report(HoldGestureEnd, "OnHoldGestureEnd");
    } else {
        state = zdGestureState::Failed;
    }
}
