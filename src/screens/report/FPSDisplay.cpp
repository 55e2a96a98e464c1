/*
 * Keeps two running averages of the real frame time, one advanced in the frame step and one in the
 * late step, and prints both as milliseconds and frames per second in each late step.
 */
#include "screens/report/FPSDisplay.h"

#include "engine/core/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/text/TextOverlay.h"

using namespace engine;

namespace {

constexpr float SMOOTHING = 0.1f;
constexpr Color NAVY{0, 0, 0.5f, 1};

}  // namespace

void FPSDisplay::OnFrame() {
    // Moves a tenth of the way to the newest time: from 0.020 s, a frame of 0.030 s gives 0.021 s.
    deltaTime = Lerp(deltaTime, Clock::RealFrameTime(), SMOOTHING);
}

void FPSDisplay::OnLateFrame() {
    GPUdeltaTime = Lerp(GPUdeltaTime, Clock::RealFrameTime(), SMOOTHING);
    // Multiplying first keeps the precision: a height of 1080 gives 21, where dividing first would
    // give 20.
    const int fontSize = Screen::Height() * 2 / 100;
    const std::string text = Format("CPU {0:0.0} ms ({1:0.} fps) \nGPU {2:0.0} ms ({3:0.} fps)", deltaTime * 1000,
                                    1 / deltaTime, GPUdeltaTime * 1000, 1 / GPUdeltaTime);
    Service<TextOverlay>().Show(text, {0, 0, Screen::Size().x, static_cast<float>(fontSize)}, fontSize, NAVY);
}
