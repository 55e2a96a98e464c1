// Follows the fingers on one control and raises their events. One finger acts like the mouse; two or more raise the
// multi-touch events instead. A finger that began on the control stays with it wherever it goes.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "kit/core/zdControl.h"

/// One touch of one frame.
struct TouchRaycast {
    zdControl* control;  // the one under it, if any
    zdTouchInfo touch;
    engine::Ray ray;
    std::span<const zdTouchInfo> allTouches;  // of the same frame
};

class ControlTouchTracker {
public:
    explicit ControlTouchTracker(zdControl& tracked) : control(&tracked) {}

    /// None once it is gone, which is the end of the tracker.
    zdControl* Control() const { return control.Get(); }
    bool IsDragging() const { return dragState == zdDragDropState::Dragging; }
    int TouchCount() const { return static_cast<int>(touches.size()); }
    bool IsTrackingFinger(int fingerId) const;

    /// Returns whether it took the touch.
    bool Process(const TouchRaycast& info);

private:
    bool ContinueDrag(const TouchRaycast& info);
    void EndDrag(const TouchRaycast& info);
    bool TryStartDrag(const TouchRaycast& info);
    void AddFinger(const TouchRaycast& info);
    void RemoveFinger(int fingerId);
    void EndFinger(const TouchRaycast& info);
    bool FollowFinger(const TouchRaycast& info);
    void RaiseMultiTouch(const TouchRaycast& info);

    bool HasCaptured(int fingerId) const;
    std::shared_ptr<zdTouchEventArgs> TouchArgs(const TouchRaycast& info) const;

    engine::Ref<zdControl> control;
    std::vector<int> touches;  // the fingers on the control, in the order in which they came
    std::vector<int> capture;  // those of them that began on it
    engine::Vec3 controlStartPosition{0};
    zdDragDropState dragState = zdDragDropState::None;
    engine::Value dragData;
};
