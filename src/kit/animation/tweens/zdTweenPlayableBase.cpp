#include "kit/animation/tweens/zdTweenPlayableBase.h"

#include "engine/scene/Message.h"

void zdTweenPlayableBase::Describe(engine::TypeBuilder<zdTweenPlayableBase>& type) {
    type.Property("TweenName", &zdTweenPlayableBase::TweenName, &zdTweenPlayableBase::SetTweenName)
        .Property("IsPlaying", &zdTweenPlayableBase::IsPlaying)
        .Method("Play", &zdTweenPlayableBase::Play)
        .Method("PlayGUIInvoke", &zdTweenPlayableBase::PlayGUIInvoke)
        .Method("Stop", &zdTweenPlayableBase::Stop)
        .Method("Reset", &zdTweenPlayableBase::Reset)
        .Method("Enable", &zdTweenPlayableBase::Enable)
        .Method("Disable", &zdTweenPlayableBase::Disable);
}

std::string zdTweenPlayableBase::ToString() const {
    return TweenName() + " - " + engine::Whereabouts(*this);
}

void zdTweenPlayableBase::Notify(std::string_view message, const TweenNotification& event) {
    // The event may outlive this call's reason to exist, but never the tween: a handle tells whether it is still here.
    const engine::Ref<zdTweenPlayableBase> self(this);
    engine::Send(GetObject(), message, *this);
    if (self) event.Raise(*this);
}
