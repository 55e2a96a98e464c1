/*
 * Imitates a pinch with two made-up fingers, left and right of where the pointer was when the
 * wheel first turned. Each notch shifts a target reach, and the real reach glides after it. Once
 * the wheel has rested long enough, both fingers lift.
 */
#include "engine/input/WheelPinch.h"

#include "engine/core/Clock.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

constexpr long LEFT_FINGER = -2;
constexpr long RIGHT_FINGER = -3;

// In screen heights.
constexpr float START_REACH = 0.15f;
constexpr float LEAST_REACH = 0.02f;
constexpr float REACH_PER_NOTCH = 0.03f;

constexpr float FOLLOW_RATE = 20;  // of the remaining way, per second
constexpr float LIFT_AFTER_SECONDS = 0.25f;

}  // namespace

void WheelPinch::Update(Fingers& fingers, Vec2 pointer, float notches) {
    const float height = Screen::Size().y;
    const bool begins = !fingers.IsDown(LEFT_FINGER);
    // A pinch starts only on a turn of the wheel and while nothing else touches. That turn also
    // sets _restSeconds back to 0 below.
    if (begins && (notches == 0 || !fingers.Touches().empty())) return;
    if (begins) {
        _center = pointer;
        _reach = _targetReach = START_REACH * height;
        fingers.Press(LEFT_FINGER, _center - Vec2(_reach, 0), true);
        fingers.Press(RIGHT_FINGER, _center + Vec2(_reach, 0), true);
    }

    // On a screen 1000 pixels high, one notch takes the first target from 150 to 180, within 20 to
    // 1000.
    _targetReach = Clamp(_targetReach + notches * REACH_PER_NOTCH * height, LEAST_REACH * height, height);
    _reach = Lerp(_reach, _targetReach, FOLLOW_RATE * Clock::RealFrameTime());
    fingers.Move(LEFT_FINGER, _center - Vec2(_reach, 0));
    fingers.Move(RIGHT_FINGER, _center + Vec2(_reach, 0));

    _restSeconds = notches == 0 ? _restSeconds + Clock::RealFrameTime() : 0;
    if (_restSeconds < LIFT_AFTER_SECONDS) return;
    fingers.Lift(LEFT_FINGER);
    fingers.Lift(RIGHT_FINGER);
}

}  // namespace engine
