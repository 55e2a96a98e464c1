// The base of the gesture recognisers. A recogniser sits on the object of a control, which hands it its pointer input
// as signals. It reports through its events and then by name to the components beside it.
// Positions are screen pixels from the lower left; times are real time, so gestures work during a pause.
#pragma once

#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class zdControl;
struct zdMouseEventArgs;
struct zdTouchEventArgs;

enum class zdGestureState { None, Possible, Began, Changed, Ended, Cancelled, Failed };

inline engine::EnumNames NamesOf(zdGestureState) {
    return {"None", "Possible", "Began", "Changed", "Ended", "Cancelled", "Failed"};
}

template <class Gesture>
using zdGestureEventHandler = engine::Event<Gesture&>;

class zdGestureBase : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdGestureBase>& type);

    zdGestureState State() const { return state; }
    engine::Vec2 StartPosition() const { return startPosition; }
    engine::Vec2 CurrentPosition() const { return currentPosition; }
    float StartTime() const { return static_cast<float>(startTime); }
    zdControl* Control() const;

protected:
    /// Starts a new attempt at this point.
    void Arm(engine::Vec2 position);
    /// Began and Changed become Ended, Possible becomes Cancelled, the rest None. Returns whether it was under way.
    bool Finish();
    bool IsUnderWay() const { return state == zdGestureState::Began || state == zdGestureState::Changed; }
    /// Whether the last attempt is over without having failed.
    bool IsIdle() const;
    bool IsPossibleOrBegan() const { return state == zdGestureState::Possible || state == zdGestureState::Began; }
    /// Seconds of real time since the attempt was armed.
    float Elapsed() const;
    float DistanceFromStart(engine::Vec2 position) const { return glm::distance(position, startPosition); }

    template <class Gesture>
    void Report(const zdGestureEventHandler<Gesture>& event, std::string_view signal) {
        event.Raise(static_cast<Gesture&>(*this));
        Signal(signal);
    }

    zdGestureState state = zdGestureState::None;
    engine::Vec2 startPosition{0};
    engine::Vec2 currentPosition{0};
    double startTime = 0;

private:
    void Signal(std::string_view name);

    mutable engine::Ref<zdControl> _control;
};
