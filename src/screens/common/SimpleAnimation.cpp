/*
 * Starts a show or hide tween on request and remembers it as current. Show and Hide both go
 * through Play, which also starts a watching routine if disableEventSystemOnPlay is set. That
 * routine holds the UiDispatcher switched off until the tween stops playing, then switches it on
 * again.
 */
#include "screens/common/SimpleAnimation.h"

#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/ui/pointer/UiDispatcher.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"

using namespace engine;

namespace {

int TouchCount() {
    return static_cast<int>(Input::Touches().size());
}

}  // namespace

void SimpleAnimation::Describe(TypeBuilder<SimpleAnimation>& type) {
    type.Field("eventSystem", &SimpleAnimation::eventSystem)
        .Field("show", &SimpleAnimation::show)
        .Field("hide", &SimpleAnimation::hide)
        .Field("showOnStart", &SimpleAnimation::showOnStart)
        .Field("disableEventSystemOnPlay", &SimpleAnimation::disableEventSystemOnPlay)
        .Field("inputInterrupt", &SimpleAnimation::inputInterrupt)
        .Method("Show", &SimpleAnimation::Show)
        .Method("Hide", &SimpleAnimation::Hide)
        .Method("_Reset", &SimpleAnimation::_Reset);
}

void SimpleAnimation::OnFirstActivation() {
    // The dispatcher has to be found before Show, whose routine switches it off.
    if (!eventSystem) eventSystem = Scene::Find<UiDispatcher>(Search::IncludeInactive);
    if (showOnStart) Show();
}

void SimpleAnimation::_Reset() {
    if (current) current->Reset();
}

void SimpleAnimation::Play(const Ref<zdTweenPlayableBase>& tween) {
    if (!tween) return;
    tween->Play();
    current = tween;
    if (disableEventSystemOnPlay) StartRoutine(DisableEventSystem(tween));
}

Routine SimpleAnimation::DisableEventSystem(Ref<zdTweenPlayableBase> animator) {
    // Counting starts from the touches already down, so the tap that opened a panel does not
    // interrupt its tween; only a step from no touch to some does.
    touchCount = TouchCount();
    while (animator && animator->IsPlaying()) {
        // Repeated each frame, so that if another routine ends and switches the input on, it goes
        // off again while this tween still plays.
        SwitchInput(false);
        if (inputInterrupt && touchCount == 0 && TouchCount() > 0) _Reset();
        touchCount = TouchCount();
        co_await NextFrame();
    }
    SwitchInput(true);
}

void SimpleAnimation::SwitchInput(bool on) {
    if (eventSystem) eventSystem->SetSwitchedOn(on);
}
