// Turns the moves of fingers, real or made up, into the touches of each frame.
#pragma once

#include <vector>

#include "engine/input/Input.h"

namespace engine {

class Fingers {
public:
    void Press(long device, Vec2 position, bool isFromWheel = false);
    void Move(long device, Vec2 position);
    void Lift(long device);
    void CancelAll();

    bool IsDown(long device) const;

    void BeginFrame();
    const std::vector<Touch>& Touches() const { return _touches; }

private:
    struct Finger {
        long device;
        Vec2 pressedAt;
        Vec2 position;
        /// Ended or Canceled once it has left the screen.
        TouchPhase fate = TouchPhase::Stationary;
        bool reported = false;
        Touch touch;
    };

    Finger* FindDown(long device);
    void Report(Finger& finger);
    int CountTap(Vec2 position);

    std::vector<Finger> _fingers;
    std::vector<Touch> _touches;
    Vec2 _lastTapPosition{0};
    float _lastTapTime = 0;
    int _tapCount = 0;
};

}  // namespace engine
