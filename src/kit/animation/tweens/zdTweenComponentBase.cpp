/*
 * Eases one member of a component from a start to an end value, writing it once per frame. Play
 * binds the member, lets the derived class settle both values, writes the start and leaves the
 * state at Started; OnFrame then waits out the delay and writes the eased values, and EndCycle
 * repeats or finishes the run. Setters and handlers may call back into the tween at any write or
 * notification. The pointer in boundProperty therefore also identifies the run: code that has
 * called out compares it with its own copy and gives up if it has changed.
 */
#include "kit/animation/tweens/zdTweenComponentBase.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "kit/animation/zdObservableProperty.h"

namespace {

// Lets OnLoaded accept a tween of one of these kinds on a member of another, such as a float tween
// on an int member.
bool IsNumber(engine::TypeKind kind) {
    return kind == engine::TypeKind::Bool || kind == engine::TypeKind::Int || kind == engine::TypeKind::Float;
}

/// The names from the top of the scene down, as the tween's errors give them.
std::string BackslashPath(const engine::Object& object) {
    std::string path = object.Path();
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return path;
}

}  // namespace

void zdTweenComponentBase::Describe(engine::TypeBuilder<zdTweenComponentBase>& type) {
    using Self = zdTweenComponentBase;
    type.Base<zdTweenPlayableBase>()
        .Field("tweenName", &Self::tweenName)
        .Field("target", &Self::target)
        .Field("easingType", &Self::easingType)
        .Field("animCurve", &Self::animCurve)
        .Field("length", &Self::length)
        .Field("syncStartWhenRun", &Self::syncStartWhenRun)
        .Field("startValueIsOffset", &Self::startValueIsOffset)
        .Field("syncEndWhenRun", &Self::syncEndWhenRun)
        .Field("endValueIsOffset", &Self::endValueIsOffset)
        .Field("loopType", &Self::loopType)
        .Field("autoRun", &Self::autoRun)
        .Field("skipToEndOnStop", &Self::skipToEndOnStop)
        .Field("delayBeforeStarting", &Self::delayBeforeStarting)
        .Event("TweenStarted", &Self::TweenStarted)
        .Event("TweenStopped", &Self::TweenStopped)
        .Event("TweenPaused", &Self::TweenPaused)
        .Event("TweenResumed", &Self::TweenResumed)
        .Event("TweenReset", &Self::TweenReset)
        .Event("TweenCompleted", &Self::TweenCompleted)
        .Property("Target", &Self::Target, &Self::SetTarget)
        .Property("Length", &Self::Length, &Self::SetLength)
        .Property("StartDelay", &Self::StartDelay, &Self::SetStartDelay)
        .Property("Function", &Self::Function, &Self::SetFunction)
        .Property("LoopType", &Self::LoopType, &Self::SetLoopType)
        .Property("SyncStartValueWhenRun", &Self::SyncStartValueWhenRun, &Self::SetSyncStartValueWhenRun)
        .Property("StartValueIsOffset", &Self::StartValueIsOffset, &Self::SetStartValueIsOffset)
        .Property("SyncEndValueWhenRun", &Self::SyncEndValueWhenRun, &Self::SetSyncEndValueWhenRun)
        .Property("EndValueIsOffset", &Self::EndValueIsOffset, &Self::SetEndValueIsOffset)
        .Property("AutoRun", &Self::AutoRun, &Self::SetAutoRun)
        .Property("State", &Self::State)
        .Property("IsPaused", &Self::IsPaused, &Self::SetIsPaused)
        .Method("Pause", &Self::Pause)
        .Method("Resume", &Self::Resume);
}

zdTweenComponentBase::zdTweenComponentBase() : spareProperty(std::make_shared<zdObservableProperty>()) {}

void zdTweenComponentBase::SetLength(float value) {
    // A negative length becomes 0. OnFrame then goes straight to EndCycle, so it never divides by
    // a zero length.
    length = std::max(0.0f, value);
}

void zdTweenComponentBase::SetFunction(zdEasingType value) {
    easingType = value;
    RestartIfRunning();
}

void zdTweenComponentBase::SetLoopType(zdTweenLoopType value) {
    loopType = value;
    RestartIfRunning();
}

// The easing function is looked up only in BindTarget, so a run in progress has to be played again
// to pick up a new one. The run begins anew, even if it was paused, and sends its stop and start
// notifications.
void zdTweenComponentBase::RestartIfRunning() {
    if (state == zdTweenState::Stopped) return;
    Stop();
    Play();
}

void zdTweenComponentBase::BindTarget() {
    if (!target.Component) throw std::invalid_argument("Tween target is NULL");
    if (!target.IsValid()) {
        throw std::logic_error(fmt::format("Invalid property binding configuration on {} - {}",
                                           BackslashPath(GetObject()), target.ToString()));
    }
    // A play in the middle of a quiet frame, such as the watch's first pulse, allocates nothing. Only a play from
    // inside a write, which still holds the last member, needs a new one.
    zdObservableProperty property = target.GetProperty();
    // Must come before the count is tested. While boundProperty still shared the spare, the count
    // would be at least 2 and each play would allocate.
    boundProperty.reset();
    if (spareProperty && spareProperty.use_count() == 1) {
        *spareProperty = std::move(property);
    } else {
        // An outer call that still holds the old object must not see it bound to something else. A
        // new object also has a new address, which is how that call notices that its run is over.
        spareProperty = std::make_shared<zdObservableProperty>(std::move(property));
    }
    easingFunction = zdEasingFunctions::GetFunction(easingType);
    boundProperty = spareProperty;
}

void zdTweenComponentBase::Play() {
    if (state != zdTweenState::Stopped) Stop();
    if (!IsLive()) return;
    BindTarget();

    // A handler of the start, or the member's setter, may stop, reset or play the tween again: then this play is over.
    const std::shared_ptr<zdObservableProperty> held = boundProperty;
    // Handlers run before BeginRun, so they can still change what the start and the end are
    // derived from.
    onStarted();
    if (boundProperty != held) return;
    try {
        BeginRun(*held);
    } catch (...) {
        // Without this, a failed BeginRun would leave a stopped tween bound to its member.
        Release();
        throw;
    }
    if (!Write(ActualStart())) return;
    // The clock starts after the first write, so time spent in the setter does not shorten the
    // delay.
    startTime = engine::Clock::PreciseRealTime();
    state = zdTweenState::Started;
}

// Returns true only if the member was written and the same run is still bound afterwards. The
// local copy keeps the property alive when the setter ends the run in the middle of SetValue.
bool zdTweenComponentBase::Write(const engine::Value& value) {
    const std::shared_ptr<zdObservableProperty> held = boundProperty;
    if (!held || !held->IsAlive()) return false;
    held->SetValue(value);
    return boundProperty == held;
}

void zdTweenComponentBase::Release() {
    boundProperty.reset();
    easingFunction = nullptr;
}

void zdTweenComponentBase::Stop() {
    if (state == zdTweenState::Stopped) return;
    // Set before the last write, so a Stop called from the setter returns at once and does not
    // recurse.
    state = zdTweenState::Stopped;
    if (skipToEndOnStop) {
        const std::shared_ptr<zdObservableProperty> held = boundProperty;
        Write(ActualEnd());
        // The setter played the tween again.
        if (boundProperty != held) return;
    }
    // The binding goes before the notification. In the other order, a handler that plays the tween
    // again would have its new binding released.
    Release();
    onStopped();
}

void zdTweenComponentBase::Reset() {
    // Binding and state are cleared before the start is written, so a setter that plays the tween
    // again begins a run that nothing below undoes. With no binding left, nothing is written, but
    // TweenReset is still sent.
    const std::shared_ptr<zdObservableProperty> held = std::exchange(boundProperty, nullptr);
    easingFunction = nullptr;
    state = zdTweenState::Stopped;
    if (held && held->IsAlive()) held->SetValue(ActualStart());
    onReset();
}

void zdTweenComponentBase::SetIsPaused(bool value) {
    // Setting the same value twice sends no second notification. As startTime is not moved, a
    // tween of 2 seconds that is paused at 0.4 for one second goes on at 1.4, a fraction of 0.7.
    if (state == zdTweenState::Stopped || value == (state == zdTweenState::Paused)) return;
    if (value) {
        state = zdTweenState::Paused;
        onPaused();
    } else {
        state = zdTweenState::Playing;
        onResumed();
    }
}

void zdTweenComponentBase::OnLoaded() {
    target.Check(zdMemberUse::Write);
    if (!target.IsValid()) return;
    const engine::Type* memberType = target.GetMemberType();
    const engine::Type& valueType = ValueType();
    // The types must be the same, or both must be numbers. The check is made at loading, so a
    // mismatch shows up before the tween is played.
    if (memberType != &valueType && !(IsNumber(memberType->kind) && IsNumber(valueType.kind))) {
        throw std::invalid_argument(fmt::format("{} animates values of the type {}, but {} is of the type {}",
                                                GetType().name, valueType.name, target.ToString(), memberType->name));
    }
}

void zdTweenComponentBase::OnFirstActivation() {
    if (autoRun) Play();
}

void zdTweenComponentBase::OnFrame() {
    if (state == zdTweenState::Stopped || state == zdTweenState::Paused) return;
    if (!boundProperty || !boundProperty->IsAlive()) {
        // The animated component has gone.
        Stop();
        return;
    }
    const double now = engine::Clock::PreciseRealTime();
    if (state == zdTweenState::Started) {
        // Also waits when the delay is 0, until the clock has moved past the moment of Play. The
        // cycle is then timed from this frame, so a late frame does not eat into it.
        if (now <= startTime + delayBeforeStarting) return;
        state = zdTweenState::Playing;
        startTime = now;
        pingPongDirection = 0;
    }
    // Subtracted as doubles and only then narrowed, which keeps small steps exact when the clock
    // is large. The cap sends a late frame to EndCycle and not to a fraction above 1.
    const auto elapsed = static_cast<float>(std::min(now - startTime, static_cast<double>(length)));
    if (elapsed < length) {
        // One formula serves both directions. With a length of 2 and 0.5 seconds elapsed, the way
        // out gives |0 - 0.25| = 0.25 and the way back |1 - 0.25| = 0.75.
        const float fraction = std::abs(pingPongDirection - elapsed / length);
        float eased = easingFunction(0, 1, fraction);
        if (animCurve) eased = animCurve->Evaluate(eased);
        Write(ValueAt(eased));
        return;
    }
    EndCycle(now);
}

// Repeating cycles start from the present frame and drop the overrun: with a length of 1, a frame
// at 1.03 starts the next cycle at 0, not at 0.03.
void zdTweenComponentBase::EndCycle(double now) {
    switch (loopType) {
        case zdTweenLoopType::PingPong:
            startTime = now;
            pingPongDirection = 1 - pingPongDirection;
            return;
        case zdTweenLoopType::Loop: startTime = now; return;
        case zdTweenLoopType::Once:
            // The eased frames stop short of the full length, so the exact end is written here. If
            // the setter has ended or replaced the run, this one sends no further notifications.
            if (!Write(ActualEnd())) return;
            Stop();
            onCompleted();
            return;
    }
    // Reached only by a value that has no case above.
    throw std::logic_error(fmt::format("Loop type {} is not implemented", static_cast<int>(loopType)));
}

std::string zdTweenComponentBase::ToString() const {
    // A tween named Fade on the member Opacity of the object Panel gives "Fade (Panel.Opacity)";
    // without a valid target, only the name is given.
    if (!target.IsValid()) return tweenName;
    return fmt::format("{} ({}.{})", tweenName, target.Component->GetObject().Name(), target.MemberName);
}
