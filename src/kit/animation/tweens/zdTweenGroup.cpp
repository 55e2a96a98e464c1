/*
 * Plays a list of tweens together or one after another, and is itself playable like its members.
 * Play sends the start notification and launches a routine that waits out the delay, starts the
 * members and polls them once per frame until they have finished, then reports completion. Stop
 * and Reset share Halt, which ends that routine before it touches the members. The group stores no
 * playing state but derives it from its members.
 */
#include "kit/animation/tweens/zdTweenGroup.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"

namespace {

/// A member that exists and is switched on.
bool IsReady(const zdTweenPlayableBase* tween) {
    return tween && tween->IsSwitchedOn();
}

}  // namespace

void zdTweenGroup::Describe(engine::TypeBuilder<zdTweenGroup>& type) {
    type.Base<zdTweenPlayableBase>()
        .Event("TweenStarted", &zdTweenGroup::TweenStarted)
        .Event("TweenStopped", &zdTweenGroup::TweenStopped)
        .Event("TweenReset", &zdTweenGroup::TweenReset)
        .Event("TweenCompleted", &zdTweenGroup::TweenCompleted)
        .Field("groupName", &zdTweenGroup::groupName)
        .Field("autoStart", &zdTweenGroup::autoStart)
        .Field("delayBeforeStarting", &zdTweenGroup::delayBeforeStarting)
        .Field("Tweens", &zdTweenGroup::Tweens)
        .Field("Mode", &zdTweenGroup::Mode)
        .Property("StartDelay", &zdTweenGroup::StartDelay, &zdTweenGroup::SetStartDelay)
        .Property("AutoStart", &zdTweenGroup::AutoStart, &zdTweenGroup::SetAutoStart)
        .Method("EnableTween", &zdTweenGroup::EnableTween)
        .Method("DisableTween", &zdTweenGroup::DisableTween);
}

// Members that are missing or switched off do not count.
bool zdTweenGroup::IsPlaying() const {
    return std::ranges::any_of(Tweens, [](const engine::Ref<zdTweenPlayableBase>& tween) {
        return IsReady(tween.Get()) && tween->IsPlaying();
    });
}

void zdTweenGroup::Play() {
    if (IsPlaying()) Stop();
    Notify("TweenStarted", TweenStarted);
    // The mode is passed by value, so changing Mode during the delay affects only the next play.
    StartRoutine(Run(Mode));
}

engine::Routine zdTweenGroup::Run(TweenGroupMode mode) {
    // Measured in real time. Without a delay the members start with no frame of waiting in
    // between.
    if (delayBeforeStarting > 0) {
        const double timeout = engine::Clock::PreciseRealTime() + delayBeforeStarting;
        while (engine::Clock::PreciseRealTime() < timeout) co_await engine::NextFrame();
    }
    if (mode == TweenGroupMode::Sequence) {
        co_await RunInSequence();
    } else {
        co_await RunTogether();
    }
}

engine::Routine zdTweenGroup::RunTogether() {
    // A member's Play may change the list.
    for (size_t i = 0; i < Tweens.size(); ++i) {
        if (zdTweenPlayableBase* tween = Tweens[i].Get(); IsReady(tween)) tween->Play();
    }
    co_await engine::NextFrame();
    // One member that loops for ever holds back TweenCompleted for the whole group.
    while (std::ranges::any_of(Tweens, [](const auto& tween) { return tween && tween->IsPlaying(); })) {
        co_await engine::NextFrame();
    }
    Notify("TweenCompleted", TweenCompleted);
}

engine::Routine zdTweenGroup::RunInSequence() {
    for (size_t i = 0; i < Tweens.size(); ++i) {
        // A copy of the reference, so changes to the list during the wait cannot swap the tween
        // being waited for. If that tween is destroyed, the wait ends and the sequence moves on.
        const engine::Ref<zdTweenPlayableBase> tween = Tweens[i];
        // Judged when the member's turn comes, so one that is enabled while the sequence runs can
        // still be played.
        if (!IsReady(tween.Get())) continue;
        tween->Play();
        while (tween && tween->IsPlaying()) co_await engine::NextFrame();
    }
    Notify("TweenCompleted", TweenCompleted);
}

void zdTweenGroup::Stop() {
    Halt(&zdTweenPlayableBase::Stop, "TweenStopped", TweenStopped);
}

void zdTweenGroup::Reset() {
    Halt(&zdTweenPlayableBase::Reset, "TweenReset", TweenReset);
}

void zdTweenGroup::Halt(void (zdTweenPlayableBase::*halt)(), std::string_view message, const TweenNotification& event) {
    if (!IsPlaying()) return;
    // Must come first. Otherwise the routine would take the halted members for finished ones, and
    // would start the next in the sequence or report completion.
    StopAllRoutines();
    for (size_t i = 0; i < Tweens.size(); ++i) {
        // Members that are switched off are halted as well, unlike in Play, which skips them.
        if (zdTweenPlayableBase* tween = Tweens[i].Get()) (tween->*halt)();
    }
    Notify(message, event);
}

// The first match wins when names are repeated. An unknown name gives null, which EnableTween and
// DisableTween ignore.
zdTweenPlayableBase* zdTweenGroup::FindTween(const std::string& name) const {
    for (const auto& tween : Tweens) {
        if (tween && tween->TweenName() == name) return tween.Get();
    }
    return nullptr;
}

void zdTweenGroup::EnableTween(const std::string& name) {
    if (zdTweenPlayableBase* tween = FindTween(name)) tween->Enable();
}

void zdTweenGroup::DisableTween(const std::string& name) {
    if (zdTweenPlayableBase* tween = FindTween(name)) tween->Disable();
}

void zdTweenGroup::OnFirstActivation() {
    // A member may already be playing through its own autoRun. Playing the group then would stop
    // that member and start it again.
    if (autoStart && !IsPlaying()) Play();
}
