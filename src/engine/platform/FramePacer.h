// Holds the frame loop to the display's pace. Where the display holds each picture until it is shown (vertical
// sync), frames never come early and the pacer never waits; where nothing does (a driver without vertical sync, or
// the software renderer on a virtual display), frames would be drawn as fast as they can be, and an idle screen
// would keep a core or more busy.
#pragma once

#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Frames come no closer than `shortestFrame` on average.
    explicit FramePacer(Clock::duration shortestFrame);

    /// Sleeps until the next frame is due. A late frame is not made up for by a burst of quick ones.
    void WaitForFrame();

private:
    Clock::duration _shortestFrame;
    Clock::time_point _due = Clock::now();
};

}  // namespace engine
