// Recognises two presses in quick succession near each other, and signals "OnDoubleTapGesture". The finger need not
// be lifted in between.
#pragma once

#include "kit/animation/gestures/zdGestureBase.h"

class zdDoubleTapGesture : public zdGestureBase {
public:
    static void Describe(engine::TypeBuilder<zdDoubleTapGesture>& type);

    zdGestureEventHandler<zdDoubleTapGesture> DoubleTapGesture;

    float Timeout() const { return timeout; }
    void SetTimeout(float value) { timeout = value; }
    float MaximumDistance() const { return maxDistance; }
    void SetMaximumDistance(float value) { maxDistance = value; }

    void OnMouseDown(zdControl& source, zdMouseEventArgs& args);
    void OnMouseLeave() { Finish(); }
    void OnMultiTouch() { Finish(); }
    void OnMultiTouchEnd() { Finish(); }

private:
    float timeout = 0.5f;    // seconds
    float maxDistance = 35;  // pixels
};
