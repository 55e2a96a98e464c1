// Plays a panel's show and hide tweens, and keeps the standard interface from taking input while one plays, so that
// no button can be pressed halfway through a slide.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class UiDispatcher;
}

class zdTweenPlayableBase;

/// What can be shown and hidden by animation.
class ISimpleAnimationable {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    ~ISimpleAnimationable() = default;
};

class SimpleAnimation : public engine::Component, public ISimpleAnimationable {
public:
    static void Describe(engine::TypeBuilder<SimpleAnimation>& type);

    void OnFirstActivation() override;

    void Show() override { Play(show); }
    void Hide() override { Play(hide); }
    /// Returns the tween that played last to its start.
    virtual void _Reset();

    /// Keeps the input off until the tween stops.
    engine::Routine DisableEventSystem(engine::Ref<zdTweenPlayableBase> animator);

private:
    void Play(const engine::Ref<zdTweenPlayableBase>& tween);
    void SwitchInput(bool on);

    engine::Ref<engine::UiDispatcher> eventSystem;
    engine::Ref<zdTweenPlayableBase> show;
    engine::Ref<zdTweenPlayableBase> hide;
    bool showOnStart = false;
    /// Off for a long or looping tween, which would otherwise lock the screen for as long as it plays.
    bool disableEventSystemOnPlay = true;
    /// A new touch during a tween returns it to its start.
    bool inputInterrupt = false;
    engine::Ref<zdTweenPlayableBase> current;
    int touchCount = 1;
};
