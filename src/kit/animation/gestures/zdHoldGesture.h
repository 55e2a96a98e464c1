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
    /// Seconds since the hold began; 0 unless it is under way.
    float HoldLength() const { return state == zdGestureState::Began ? Elapsed() : 0; }

    void OnMouseDown(zdControl& source, zdMouseEventArgs& args);
    void OnMouseMove(zdControl& source, zdMouseEventArgs& args);
    void OnMouseUp(zdControl& source, zdMouseEventArgs& args);
    void OnMultiTouch();

    void OnFrame() override;

private:
    float minTime = 0.75f;   // seconds
    float maxDistance = 25;  // pixels
};
