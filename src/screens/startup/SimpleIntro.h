// The picture intro. It lasts as long as its tween, or until a key or a touch, and goes to the menu through the loader.
#pragma once

#include "screens/startup/SkippableIntro.h"

class zdTweenPlayableBase;

class SimpleIntro : public SkippableIntro {
public:
    static void Describe(engine::TypeBuilder<SimpleIntro>& type);

    void OnFirstActivation() override;
    void OnFrame() override;

    void End();

private:
    engine::Ref<zdTweenPlayableBase> _introAnimation;
};
