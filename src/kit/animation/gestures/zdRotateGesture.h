// Recognises a twist of two fingers once it has turned far enough, and signals "OnRotateGestureStart",
// "OnRotateGestureUpdate" and "OnRotateGestureEnd". While the game is paused it sees no turn.
#pragma once

#include <vector>

#include "kit/animation/gestures/zdGestureBase.h"

struct zdTouchInfo;

class zdRotateGesture : public zdGestureBase {
public:
    static void Describe(engine::TypeBuilder<zdRotateGesture>& type);

    /// Degrees by which the first two touches turned in their last frame, counter-clockwise positive.
    static float getAngleDelta(const std::vector<zdTouchInfo>& touches);

    zdGestureEventHandler<zdRotateGesture> RotateGestureStart, RotateGestureUpdate, RotateGestureEnd;

    /// The turn reported with the current event, in degrees.
    float AngleDelta() const { return angleDelta; }

    void OnMultiTouch(zdControl& source, zdTouchEventArgs& args);
    void OnMultiTouchEnd();

private:
    float thresholdAngle = 10;  // degrees
    float angleDelta = 0;
    float accumulatedDelta = 0;  // while the turn is too small to begin
};
