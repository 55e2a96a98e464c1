// The recognisers of two fingers: rotate, from the control's touches, and resize, from the device's own.
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "kit/animation/gestures/zdResizeGesture.h"
#include "kit/animation/gestures/zdRotateGesture.h"
#include "kit/core/zdControl.h"
#include "kit/core/zdEventArgs.h"

namespace {

// The smallest positive float, so a comparison with "<= TINY" is in effect a test for zero.
constexpr float TINY = std::numeric_limits<float>::denorm_min();
constexpr float MOST_PER_EVENT = 22.5f;  // degrees; a larger turn is a glitch of the touch screen
constexpr float LEAST_TURN = 0.1f;       // degrees
// About 0.215. IsPinch compares it with the cosine between a finger's movement and the line
// through both fingers, so a movement up to about 77 degrees off that line still counts as a
// pinch.
constexpr float PINCH_SHARE = 1 - std::numbers::pi_v<float> / 4;
constexpr float RAY_START_Z = -20;
constexpr float RAY_REACH = 100;

/// The movement of a touch in its last frame, scaled to one frame of game time.
engine::Vec2 FrameMovement(engine::Vec2 movement, float deltaTime) {
    // For example, a movement of 6 pixels in 0.03 seconds becomes 3 pixels when a frame takes
    // 0.015 seconds.
    return movement * (engine::Clock::FrameTime() / deltaTime);
}

// An empty list gives the zero vector, which avoids a division by zero.
engine::Vec2 CenterOf(const std::vector<zdTouchInfo>& touches) {
    engine::Vec2 sum{0};
    for (const zdTouchInfo& touch : touches) sum += touch.position;
    return touches.empty() ? sum : sum / static_cast<float>(touches.size());
}

}  // namespace

void zdRotateGesture::Describe(engine::TypeBuilder<zdRotateGesture>& type) {
    type.Base<zdGestureBase>()
        .Field("thresholdAngle", &zdRotateGesture::thresholdAngle)
        .Event("RotateGestureStart", &zdRotateGesture::RotateGestureStart)
        .Event("RotateGestureUpdate", &zdRotateGesture::RotateGestureUpdate)
        .Event("RotateGestureEnd", &zdRotateGesture::RotateGestureEnd)
        .Property("AngleDelta", &zdRotateGesture::AngleDelta)
        .Method("OnMultiTouch", &zdRotateGesture::OnMultiTouch)
        .Method("OnMultiTouchEnd", &zdRotateGesture::OnMultiTouchEnd);
}

// Gives the signed turn, in degrees, of the line through the first two touches; further touches
// are ignored. The earlier line is rebuilt by moving each touch back by its last movement, and is
// then compared with the present line.
float zdRotateGesture::getAngleDelta(const std::vector<zdTouchInfo>& touches) {
    if (touches.size() < 2) return 0;
    const zdTouchInfo& a = touches[0];
    const zdTouchInfo& b = touches[1];
    // Fingers that move by the same amount shift the line without turning it.
    if (glm::distance(a.deltaPosition, b.deltaPosition) <= TINY) return 0;
    const engine::Vec2 previous = (a.position - FrameMovement(a.deltaPosition, a.deltaTime)) -
                                  (b.position - FrameMovement(b.deltaPosition, b.deltaTime));
    const engine::Vec2 p = engine::Normalized(previous);
    const engine::Vec2 c = engine::Normalized(a.position - b.position);
    // The cross product supplies the sine and the dot product the cosine, so the sign shows the
    // direction. From (1, 0) to (0, 1) they are 1 and 0, which gives 90 degrees; the opposite turn
    // gives -90.
    float angle = glm::degrees(std::atan2(p.x * c.y - p.y * c.x, glm::dot(p, c)));
    // A touch with a deltaTime of zero makes FrameMovement divide by zero, and the result can end
    // up as NaN. It must not get into accumulatedDelta, where it would spoil each later sum.
    if (std::isnan(angle)) return 0;
    // With one finger resting, only half the turn is counted: 4 degrees become 2.
    if (a.phase == engine::TouchPhase::Stationary || b.phase == engine::TouchPhase::Stationary) angle /= 2;
    return angle;
}

void zdRotateGesture::OnMultiTouch(zdControl&, zdTouchEventArgs& args) {
    const float turn = getAngleDelta(args.Touches);
    // The first event only arms the gesture, and its turn is not counted.
    if (IsIdle()) {
        state = zdGestureState::Possible;
        accumulatedDelta = 0;
    } else if (state == zdGestureState::Possible) {
        // Tiny turns are dropped, not added up, so the trembling of resting fingers cannot slowly
        // reach the threshold.
        if (std::abs(turn) < LEAST_TURN) return;
        // The sum is signed, so turning back takes away from it. With a threshold of 10 degrees,
        // turns of 4, 4 and 3 add up to 4, 8 and then 11, which begins the gesture.
        const float angle = turn + accumulatedDelta;
        if (std::abs(angle) < thresholdAngle) {
            accumulatedDelta = angle;
            return;
        }
        state = zdGestureState::Began;
        startPosition = currentPosition = CenterOf(args.Touches);
        // The start carries the whole accumulated angle, so the turn made on the way to the
        // threshold is not lost. Later updates carry only their own turn.
        angleDelta = angle;
        Report(RotateGestureStart, "OnRotateGestureStart");
    } else if (IsUnderWay()) {
        // Such an event is skipped whole: state, angle and position stay as they were and nothing
        // is reported.
        if (std::abs(turn) <= TINY || std::abs(turn) > MOST_PER_EVENT) return;
        state = zdGestureState::Changed;
        angleDelta = turn;
        currentPosition = CenterOf(args.Touches);
        Report(RotateGestureUpdate, "OnRotateGestureUpdate");
    }
}

void zdRotateGesture::OnMultiTouchEnd() {
    // Cleared before the report, so handlers of the end find no turn left to apply.
    angleDelta = accumulatedDelta = 0;
    if (Finish()) Report(RotateGestureEnd, "OnRotateGestureEnd");
}

void zdResizeGesture::Describe(engine::TypeBuilder<zdResizeGesture>& type) {
    type.Base<zdGestureBase>()
        .Field("UICamera", &zdResizeGesture::UICamera)
        .Event("ResizeGestureStart", &zdResizeGesture::ResizeGestureStart)
        .Event("ResizeGestureUpdate", &zdResizeGesture::ResizeGestureUpdate)
        .Event("ResizeGestureEnd", &zdResizeGesture::ResizeGestureEnd)
        .Property("SizeDelta", &zdResizeGesture::SizeDelta);
}

// Needs both a UICamera and a collider on the object. Without either, no touch counts and the
// gesture cannot begin.
bool zdResizeGesture::TouchesMe(const engine::Touch& touch) const {
    engine::Collider* collider = GetObject().Find<engine::Collider>();
    if (!UICamera || !collider) return false;
    const engine::Vec3 point = UICamera->ScreenToWorld(engine::Vec3(touch.position, 0));
    // Only x and y of the converted point are used. The ray starts at a fixed depth, whatever z
    // the camera returns.
    const engine::Ray ray{engine::Vec3(point.x, point.y, RAY_START_Z), engine::FORWARD};
    return collider->Raycast(ray, RAY_REACH).has_value();
}

namespace {

// Tells a pinch from a sideways movement by how far each finger moves along the line between them.
// The absolute value treats moving apart and moving together alike, and one finger is enough. On a
// horizontal line, a direction of (0.6, 0.8) gives 0.6 and passes, while (0, 1) gives 0 and does
// not.
bool IsPinch(const engine::Touch& a, const engine::Touch& b) {
    const engine::Vec2 aMoves = engine::Normalized(FrameMovement(a.delta, a.deltaTime));
    const engine::Vec2 bMoves = engine::Normalized(FrameMovement(b.delta, b.deltaTime));
    const float alongA = std::abs(glm::dot(aMoves, engine::Normalized(a.position - b.position)));
    const float alongB = std::abs(glm::dot(bMoves, engine::Normalized(b.position - a.position)));
    return alongA >= PINCH_SHARE || alongB >= PINCH_SHARE;
}

}  // namespace

// Polls the device's touches on each frame. There must be exactly two and both must be on this
// object, so a third finger, or one that slides off, ends the gesture through LetGo.
void zdResizeGesture::OnFrame() {
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    const bool isTouched = touches.size() == 2 && TouchesMe(touches[0]) && TouchesMe(touches[1]);
    if (!isTouched) return LetGo();
    if (IsIdle()) {
        state = zdGestureState::Possible;
    } else if (state == zdGestureState::Possible || IsUnderWay()) {
        Follow(touches[0], touches[1]);
    }
}

void zdResizeGesture::Follow(const engine::Touch& a, const engine::Touch& b) {
    // A skipped frame leaves lastDistance alone, so the next pinch covers the gap. If the last
    // report was at 200 pixels, a frame at 205 is skipped and the next is at 210, then sizeDelta
    // is 10.
    if (!IsPinch(a, b)) return;
    const engine::Vec2 center = (a.position + b.position) / 2.0f;
    const float distance = glm::distance(a.position, b.position);
    if (state == zdGestureState::Possible) {
        state = zdGestureState::Began;
        startPosition = currentPosition = center;
        lastDistance = distance;
        // There is no earlier distance to compare with, so the start reports no change and only
        // sets the base for the first update.
        sizeDelta = 0;
        Report(ResizeGestureStart, "OnResizeGestureStart");
    } else {
        state = zdGestureState::Changed;
        currentPosition = center;
        sizeDelta = distance - lastDistance;
        lastDistance = distance;
        Report(ResizeGestureUpdate, "OnResizeGestureUpdate");
    }
}

// Runs on each frame without a valid pair of touches, so it must do nothing but clear the state
// when no gesture is under way.
void zdResizeGesture::LetGo() {
    if (!IsUnderWay()) {
        state = zdGestureState::None;
        return;
    }
    // Began means that no update followed the start, so the gesture counts as cancelled; after an
    // update it counts as ended. Both report the end, so a start is not left without one.
    state = state == zdGestureState::Began ? zdGestureState::Cancelled : zdGestureState::Ended;
    sizeDelta = lastDistance = 0;
    Report(ResizeGestureEnd, "OnResizeGestureEnd");
}
