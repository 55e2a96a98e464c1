// Plays, stops and resets one tween on the named events of another component.
// It binds itself when it is complete. One that code completes is authored without its source and its event names.
#pragma once

#include <array>

#include "kit/animation/bindings/zdEventLink.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"

class zdTweenEventBinding : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdTweenEventBinding>& type);

    /// It binds itself only to a single tween; Bind takes a group or a sprite animation too.
    engine::Ref<zdTweenPlayableBase> Tween;
    engine::Ref<engine::Component> EventSource;
    std::string StartEvent;
    std::string StopEvent;
    std::string ResetEvent;

    bool IsBound() const { return isBound; }
    /// Does nothing while it is bound, even if a setting has been changed.
    void Bind();
    void Unbind();

    void OnLoaded() override;
    void OnEnabled() override { BindIfValid(); }
    void OnFirstActivation() override { BindIfValid(); }
    void OnDisabled() override { Unbind(); }

private:
    bool isValid() const;
    void BindIfValid();

    bool isBound = false;
    std::array<zdEventLink, 3> _links;  // start, stop, reset
};
