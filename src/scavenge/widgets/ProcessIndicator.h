// The ring beside the hold-to-restart button, which fades in while it is held and mirrors its fill.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class UiImage;
}

class RadialButton;
class zdTweenPlayableBase;

class ProcessIndicator : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ProcessIndicator>& type);

    void OnFirstActivation() override;

private:
    void OnStart();
    void OnEnd();
    void OnProgress(float progress);

    engine::Ref<RadialButton> radialButton;
    engine::Ref<engine::UiImage> image;
    engine::Ref<zdTweenPlayableBase> fadeIn;
    engine::Ref<zdTweenPlayableBase> fadeOut;
};
