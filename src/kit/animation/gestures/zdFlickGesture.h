// Recognises a short, quick swipe to the left or the right and sends the message "OnFlickGesture".
// Its direction is that from StartPosition to CurrentPosition.
#pragma once

#include "kit/animation/gestures/zdGestureBase.h"

class zdFlickGesture : public zdGestureBase {
public:
    static void Describe(engine::TypeBuilder<zdFlickGesture>& type);

    zdGestureEventHandler<zdFlickGesture> FlickGesture;

    float Timeout() const { return timeout; }
    void SetTimeout(float value) { timeout = value; }
    float MinimumDistance() const { return minDistance; }
    void SetMinimumDistance(float value) { minDistance = value; }
    /// How long the last flick took.
    float DeltaTime() const { return deltaTime; }
    void SetDeltaTime(float value) { deltaTime = value; }

    void OnMouseDown(zdControl& source, zdMouseEventArgs& args);
    void OnMouseHover(zdControl& source, zdMouseEventArgs& args);
    void OnMouseMove(zdControl& source, zdMouseEventArgs& args);
    void OnMouseUp(zdControl& source, zdMouseEventArgs& args);
    void OnMultiTouch() { state = zdGestureState::None; }
    void OnMultiTouchEnd() { state = zdGestureState::None; }

    void OnFirstActivation() override;

private:
    float timeout = 0.25f;    // seconds
    float minDistance = 25;   // pixels
    float maxYDistance = 25;  // pixels; twice that on a tablet
    float deltaTime = 0;
    double hoverTime = 0;  // when the pointer last pressed or moved
};
