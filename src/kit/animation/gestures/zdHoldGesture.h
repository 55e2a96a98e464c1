// Recognises a press that rests in one place, and signals "OnHoldGestureStart" once it has lasted long enough and
// "OnHoldGestureEnd" when it is released or moves away.
#pragma once

#include "kit/animation/gestures/zdGestureBase.h"

class zdHoldGesture : public zdGestureBase {
public:
    static void Describe(engine::TypeBuilder<zdHoldGesture>& type);

    zdGestureEventHandler<zdHoldGesture> HoldGestureStart, HoldGestureEnd;

    float MinimumTime() const { return minTime; }
    void SetMinimumTime(float value) { minTime = value; }
    float MaximumDistance() const { return maxDistance; }
    void SetMaximumDistance(float value) { maxDistance = value; }
    /// Seconds since the press, while the hold is under way; otherwise 0.
    float HoldLength() const { return state == zdGestureState::Began ? Elapsed() : 0; }

    void OnMouseDown(zdControl& source, zdMouseEventArgs& args);
    void OnMouseMove(zdControl& source, zdMouseEventArgs& args);
    void OnMouseUp(zdControl& source, zdMouseEventArgs& args);
    void OnMultiTouch();

    void OnFrame() override;

private:
    /// A hold under way is cancelled and reports its end; an attempt that has not begun fails.
    void CancelOrFail();

    float minTime = 0.75f;   // seconds
    float maxDistance = 25;  // pixels
};
