// Plays the start-up scene's animation once Startup switches it on.
#pragma once

#include "engine/scene/Component.h"

class zdTweenPlayableBase;

class SimpleIntroStartup : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SimpleIntroStartup>& type);

    void OnFirstActivation() override;

private:
    engine::Ref<zdTweenPlayableBase> _introAnimation;
};
