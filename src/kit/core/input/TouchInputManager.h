// Hands each touch of a frame to the tracker of the control that it belongs to. A finger that begins on no control is
// ignored until it is lifted.
#pragma once

#include <vector>

#include "kit/core/input/ControlTouchTracker.h"
#include "kit/core/zdInputManager.h"

class zdInputManager::TouchInputManager {
public:
    explicit TouchInputManager(zdInputManager& owner) : manager(owner) {}

    void Process(const engine::Camera& renderCamera, const IZDTouchInputSource& source);

private:
    bool IsIgnored(const zdTouchInfo& touch, const zdControl* under);
    void Route(const TouchRaycast& info);

    zdInputManager& manager;
    std::vector<ControlTouchTracker> tracked;  // one for each control that was ever touched
    std::vector<int> untracked;                // the fingers that began on no control
};
