// Follows a drag: of one finger once it has gone far enough up or down, or of the middle of several in any direction.
// It reports through its events only.
#pragma once

#include "kit/animation/gestures/zdGestureBase.h"

class zdPanGesture : public zdGestureBase {
public:
    static void Describe(engine::TypeBuilder<zdPanGesture>& type);

    zdGestureEventHandler<zdPanGesture> PanGestureStart, PanGestureMove, PanGestureEnd;

    float MinimumDistance() const { return minDistance; }
    void SetMinimumDistance(float value) { minDistance = value; }
    /// The movement since the previous report, or at the start since the press.
    engine::Vec2 Delta() const { return delta; }

    void OnMouseDown(zdControl& source, zdMouseEventArgs& args);
    void OnMouseMove(zdControl& source, zdMouseEventArgs& args);
    void OnMouseUp() { End(); }
    void OnMultiTouch(zdControl& source, zdTouchEventArgs& args);
    void OnMultiTouchEnd();

private:
    void Follow(engine::Vec2 position, bool isFarEnough);
    void End();

    float minDistance = 25;   // pixels
    float maxXDistance = 25;  // pixels that one finger may stray sideways before the pan begins
    bool multiTouchMode = false;
    engine::Vec2 delta{0};
};
