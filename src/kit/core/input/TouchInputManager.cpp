/*
 * Decides for each touch of a frame which control it is over, whether to ignore it, and which
 * tracker gets it. Trackers are kept between frames and reused when their control is touched
 * again.
 */
#include "kit/core/input/TouchInputManager.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "kit/core/input/IZDTouchInputSource.h"

using Router = zdInputManager::TouchInputManager;

void Router::Process(const engine::Camera& renderCamera, const IZDTouchInputSource& source) {
    // Must come first, because trackers use their control without checking it.
    std::erase_if(tracked, [](const ControlTouchTracker& tracker) { return !tracker.Control(); });

    // A touch on nothing counts for the control of an earlier one, so the second finger of a pinch may miss.
    zdControl* under = nullptr;
    for (const zdTouchInfo& touch : source.Touches()) {
        if (zdControl* hit = manager.FindControlAt(touch.position)) under = hit;
        SetControlUnderMouse(under);
        if (!IsIgnored(touch, under)) Route({under, touch, renderCamera.RayThrough(touch.position), source.Touches()});
    }
}

bool Router::IsIgnored(const zdTouchInfo& touch, const zdControl* under) {
    if (!under && touch.phase == engine::TouchPhase::Began) {
        // Only the first finger on nothing counts as a press there; more fingers beside it do not
        // repeat it.
        if (untracked.empty()) manager.OnPressedOnNothing();
        untracked.push_back(touch.fingerId);
        return true;
    }
    // The erase both answers the question and forgets the finger, so its id can be used anew.
    if (touch.IsOver()) return std::erase(untracked, touch.fingerId) > 0;
    return std::ranges::count(untracked, touch.fingerId) > 0;
}

void Router::Route(const TouchRaycast& info) {
    auto tracker =
        std::ranges::find_if(tracked, [&](const auto& each) { return each.IsTrackingFinger(info.touch.fingerId); });
    // The finger's own tracker takes precedence over the control below it, which lets a captured
    // finger wander.
    if (tracker == tracked.end()) {
        if (!info.control) return;
        tracker = std::ranges::find(tracked, info.control, &ControlTouchTracker::Control);
    }
    (tracker != tracked.end() ? *tracker : tracked.emplace_back(*info.control)).Process(info);
}
