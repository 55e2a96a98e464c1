// Plays the mouse wheel as two fingers that spread or close around the pointer, so that a desktop player can pinch.
#pragma once

#include "engine/input/Fingers.h"

namespace engine {

class WheelPinch {
public:
    /// Once a frame, before the fingers are reported.
    void Update(Fingers& fingers, Vec2 pointer, float notches);

private:
    Vec2 _center{0};
    float _reach = 0;  // pixels from the centre to each finger
    float _targetReach = 0;
    float _restSeconds = 0;
};

}  // namespace engine
