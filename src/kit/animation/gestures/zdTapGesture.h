// Recognises a quick press and release that stays in one place, and signals "OnTapGesture".
#pragma once

#include "kit/animation/gestures/zdGestureBase.h"

class zdTapGesture : public zdGestureBase {
public:
    static void Describe(engine::TypeBuilder<zdTapGesture>& type);

    zdGestureEventHandler<zdTapGesture> TapGesture;

    float Timeout() const { return timeout; }
    void SetTimeout(float value) { timeout = value; }
    float MaximumDistance() const { return maxDistance; }
    void SetMaximumDistance(float value) { maxDistance = value; }

    void OnMouseDown(zdControl& source, zdMouseEventArgs& args);
    void OnMouseMove(zdControl& source, zdMouseEventArgs& args);
    void OnMouseUp(zdControl& source, zdMouseEventArgs& args);
    void OnMultiTouch() { state = zdGestureState::Failed; }

private:
    float timeout = 0.25f;   // seconds
    float maxDistance = 25;  // pixels
};
