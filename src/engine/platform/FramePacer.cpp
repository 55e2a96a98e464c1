#include "engine/platform/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(Clock::duration shortestFrame) : _shortestFrame(shortestFrame) {}

void FramePacer::WaitForFrame() {
    const Clock::time_point now = Clock::now();
    if (now >= _due) {
        _due = now + _shortestFrame;
        return;
    }
    std::this_thread::sleep_until(_due);
    // From the moment it was due, not from the wake-up, so that the sleep's overshoot does not slow the pace.
    _due += _shortestFrame;
}

}  // namespace engine
