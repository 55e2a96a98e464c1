// Holds the animations of the two labels that the carried inventory starts: too heavy, and arms full.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include "kit/animation/bindings/zdTweenEventBinding.h"

class Main : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Main>& type);

    zdTweenEventBinding* FullLabelTween() const { return _fullLabelTween.Get(); }
    zdTweenEventBinding* NoRoomTween() const { return _noRoomTween.Get(); }

private:
    engine::Ref<zdTweenEventBinding> _fullLabelTween;
    engine::Ref<zdTweenEventBinding> _noRoomTween;
};
