// Anything that can be played, stopped and reset: a tween, a group of them or a sprite animation.
// All of them run on real time, so they go on while the game is paused.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

class zdTweenPlayableBase;

using TweenNotification = engine::Event<zdTweenPlayableBase& /*sender*/>;

enum class zdTweenLoopType { Once, Loop, PingPong };

inline engine::EnumNames NamesOf(zdTweenLoopType) {
    return {"Once", "Loop", "PingPong"};
}

class zdTweenPlayableBase : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdTweenPlayableBase>& type);

    /// The name by which groups and the game's code tell it from the others on its object.
    virtual const std::string& TweenName() const = 0;
    virtual void SetTweenName(const std::string& value) = 0;

    virtual bool IsPlaying() const = 0;
    /// From the beginning, also when it is playing already.
    virtual void Play() = 0;
    /// Play, in the shape of a handler for another playable's notification.
    virtual void PlayGUIInvoke(zdTweenPlayableBase& /*sender*/) { Play(); }
    virtual void Stop() = 0;
    virtual void Reset() = 0;

    void Enable() { SetSwitchedOn(true); }
    void Disable() { SetSwitchedOn(false); }

    virtual std::string ToString() const;

protected:
    /// Sends the message to the components of its object and then raises the event, both with itself as the sender.
    void Notify(std::string_view message, const TweenNotification& event);
};
