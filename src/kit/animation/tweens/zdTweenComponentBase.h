// The part of a tween that does not depend on the type of its value: its settings, its clock and its states.
// A tween eases one member of one component from a start to an end. zdTweens.h has the classes that scenes use.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Curve.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"
#include "kit/animation/zdComponentMemberInfo.h"
#include "kit/animation/zdEasingFunctions.h"

namespace engine {
class Value;
}

enum class zdTweenState {
    Stopped,
    Paused,
    Playing,
    Started,  // played, and waiting for its delay
};

inline engine::EnumNames NamesOf(zdTweenState) {
    return {"Stopped", "Paused", "Playing", "Started"};
}

class zdTweenComponentBase : public zdTweenPlayableBase {
public:
    static void Describe(engine::TypeBuilder<zdTweenComponentBase>& type);

    zdTweenComponentBase();

    /// A tween that runs to its end sends TweenStopped and then TweenCompleted.
    TweenNotification TweenStarted, TweenStopped, TweenPaused, TweenResumed, TweenReset, TweenCompleted;

    const std::string& TweenName() const override { return tweenName; }
    void SetTweenName(const std::string& value) override { tweenName = value; }

    const zdComponentMemberInfo& Target() const { return target; }
    void SetTarget(const zdComponentMemberInfo& value) { target = value; }

    /// Reshapes the eased fraction. A curve is level beyond its keys, so it cuts off an easing's overshoot.
    const std::optional<engine::Curve>& Curve() const { return animCurve; }
    void SetCurve(std::optional<engine::Curve> value) { animCurve = std::move(value); }

    /// Of one cycle, in seconds.
    float Length() const { return length; }
    void SetLength(float value);
    float StartDelay() const { return delayBeforeStarting; }
    void SetStartDelay(float value) { delayBeforeStarting = value; }

    /// Setting either restarts a tween that is not stopped.
    zdEasingType Function() const { return easingType; }
    void SetFunction(zdEasingType value);
    zdTweenLoopType LoopType() const { return loopType; }
    void SetLoopType(zdTweenLoopType value);

    /// Whether the start or the end is the value that the member has when the tween is played.
    bool SyncStartValueWhenRun() const { return syncStartWhenRun; }
    void SetSyncStartValueWhenRun(bool value) { syncStartWhenRun = value; }
    bool SyncEndValueWhenRun() const { return syncEndWhenRun; }
    void SetSyncEndValueWhenRun(bool value) { syncEndWhenRun = value; }
    /// Whether the start or the end is reckoned from that value.
    bool StartValueIsOffset() const { return startValueIsOffset; }
    void SetStartValueIsOffset(bool value) { startValueIsOffset = value; }
    bool EndValueIsOffset() const { return endValueIsOffset; }
    void SetEndValueIsOffset(bool value) { endValueIsOffset = value; }

    /// Whether it plays by itself, once, at its first activation.
    bool AutoRun() const { return autoRun; }
    void SetAutoRun(bool value) { autoRun = value; }

    zdTweenState State() const { return state; }
    /// Also while it waits for its delay or is paused.
    bool IsPlaying() const override { return IsSwitchedOn() && state != zdTweenState::Stopped; }

    /// Writes the start at once. Does nothing on an inactive object; throws when the target is missing.
    void Play() override;
    void Stop() override;
    /// Goes back to the start, but only if it has not stopped yet.
    void Reset() override;

    /// A pause stops the writing, not the clock.
    bool IsPaused() const { return state == zdTweenState::Paused; }
    void SetIsPaused(bool value);
    void Pause() { SetIsPaused(true); }
    void Resume() { SetIsPaused(false); }

    std::string ToString() const override;

    void OnLoaded() override;
    void OnFirstActivation() override;
    void OnFrame() override;
    void OnDisabled() override { Stop(); }

protected:
    virtual void onPaused() { Notify("TweenPaused", TweenPaused); }
    virtual void onResumed() { Notify("TweenResumed", TweenResumed); }
    virtual void onStarted() { Notify("TweenStarted", TweenStarted); }
    virtual void onStopped() { Notify("TweenStopped", TweenStopped); }
    virtual void onReset() { Notify("TweenReset", TweenReset); }
    virtual void onCompleted() { Notify("TweenCompleted", TweenCompleted); }

    virtual const engine::Type& ValueType() const = 0;
    /// Settles the start and the end of a run.
    virtual void BeginRun(const zdObservableProperty& member) = 0;
    virtual engine::Value ActualStart() const = 0;
    virtual engine::Value ActualEnd() const = 0;
    virtual engine::Value ValueAt(float fraction) const = 0;

    void RestartIfRunning();

private:
    void BindTarget();
    bool Write(const engine::Value& value);
    void Release();
    void EndCycle(double now);

    zdTweenState state = zdTweenState::Stopped;

    std::string tweenName;
    zdComponentMemberInfo target;
    zdEasingType easingType = zdEasingType::Linear;
    std::optional<engine::Curve> animCurve;
    float length = 1;
    bool syncStartWhenRun = false;
    bool startValueIsOffset = false;
    bool syncEndWhenRun = false;
    bool endValueIsOffset = false;
    zdTweenLoopType loopType = zdTweenLoopType::Once;
    bool autoRun = false;
    bool skipToEndOnStop = false;
    float delayBeforeStarting = 0;

    zdEasingFunctions::EasingFunction easingFunction = nullptr;
    /// Shared, because a setter or a handler can end the run while it is being written.
    std::shared_ptr<zdObservableProperty> boundProperty;
    /// Made with the tween, so that not even its first play allocates; bound again whenever nobody else holds it.
    std::shared_ptr<zdObservableProperty> spareProperty;
    double startTime = 0;         // real time at which the delay or the cycle began
    float pingPongDirection = 0;  // 1 on the way back
};
