/*
 * Times a FramePacer with the real clock, using only lower limits, since a busy machine can make
 * waits longer but not shorter.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/FramePacer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

constexpr auto FRAME = 5ms;

/// How long `frames` frames of no work take.
Clock::duration Frames(FramePacer& pacer, int frames) {
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < frames; ++frame) pacer.WaitForFrame();
    return Clock::now() - start;
}

TEST(FramePacer, FramesThatCostNothingComeNoFasterThanTheDisplayShowsThem) {
    FramePacer pacer(FRAME);
    // The first frame may come at once, so 21 frames guarantee only 20 full intervals.
    EXPECT_GE(Frames(pacer, 21), 20 * FRAME);
}

TEST(FramePacer, ALateFrameIsNotMadeUpForByABurstOfQuickOnes) {
    FramePacer pacer(FRAME);
    pacer.WaitForFrame();
    // Ten frames late, a pacer that kept to its old timetable would let the next ones through
    // without waiting.
    std::this_thread::sleep_for(10 * FRAME);
    pacer.WaitForFrame();
    EXPECT_GE(Frames(pacer, 5), 5 * FRAME);
}

}  // namespace
}  // namespace engine
