// Recognises a pinch of exactly two fingers that both lie on its object's collider, and signals
// "OnResizeGestureStart", "OnResizeGestureUpdate" and "OnResizeGestureEnd". It reads the touches itself, every frame.
#pragma once

#include "kit/animation/gestures/zdGestureBase.h"

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

class zdResizeGesture : public zdGestureBase {
public:
    static void Describe(engine::TypeBuilder<zdResizeGesture>& type);

    /// The camera that draws the control. Without one nothing is recognised.
    engine::Ref<engine::Camera> UICamera;
    zdGestureEventHandler<zdResizeGesture> ResizeGestureStart, ResizeGestureUpdate, ResizeGestureEnd;

    /// Pixels by which the fingers have moved apart since the previous report; 0 at the start and the end.
    float SizeDelta() const { return sizeDelta; }

    void OnFrame() override;

private:
    bool TouchesMe(const engine::Touch& touch) const;
    void Follow(const engine::Touch& a, const engine::Touch& b);
    void LetGo();

    float sizeDelta = 0;
    float lastDistance = 0;
};
