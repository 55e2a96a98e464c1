/*
 * Keeps the state, positions and start time that the recognisers share. Arm opens an attempt,
 * Finish closes it, and Signal passes the recogniser itself along with the name.
 */
#include "kit/animation/gestures/zdGestureBase.h"

#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "kit/animation/zdReflectionExtensions.h"
#include "kit/core/zdControl.h"

void zdGestureBase::Describe(engine::TypeBuilder<zdGestureBase>& type) {
    type.Property("State", &zdGestureBase::State)
        .Property("StartPosition", &zdGestureBase::StartPosition)
        .Property("CurrentPosition", &zdGestureBase::CurrentPosition)
        .Property("StartTime", &zdGestureBase::StartTime);
}

zdControl* zdGestureBase::Control() const {
    // Searched for on first use and then kept; while none is found, each call searches again.
    if (!_control) _control = GetObject().Find<zdControl>();
    return _control.Get();
}

void zdGestureBase::Arm(engine::Vec2 position) {
    startPosition = currentPosition = position;
    state = zdGestureState::Possible;
    startTime = engine::Clock::PreciseRealTime();
}

// The result depends on the state before the call: a second Finish turns Ended into None and
// returns false.
bool zdGestureBase::Finish() {
    const bool wasUnderWay = IsUnderWay();
    if (wasUnderWay) {
        state = zdGestureState::Ended;
    } else if (state == zdGestureState::Possible) {
        state = zdGestureState::Cancelled;
    } else {
        state = zdGestureState::None;
    }
    return wasUnderWay;
}

bool zdGestureBase::IsIdle() const {
    return state == zdGestureState::None || state == zdGestureState::Cancelled || state == zdGestureState::Ended;
}

float zdGestureBase::Elapsed() const {
    // Subtracted as doubles and only then narrowed: at 100000 seconds a float moves in steps of
    // about 0.008.
    return static_cast<float>(engine::Clock::PreciseRealTime() - startTime);
}

void zdGestureBase::Signal(std::string_view name) {
    const engine::Value self = engine::ToValue(*this);
    zdReflectionExtensions::Signal(GetObject(), name, {&self, 1});
}
