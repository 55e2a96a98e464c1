// A developer's overlay that prints the smoothed frame time and rate in the top left corner.
#pragma once

#include "engine/scene/Component.h"

class FPSDisplay : public engine::Component {
public:
    void OnFrame() override;
    void OnLateFrame() override;

private:
    // Seconds, as seen by the frame step and just before drawing.
    float deltaTime = 0;
    float GPUdeltaTime = 0;
};
