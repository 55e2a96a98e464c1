// The video intro. It lasts as long as the scene's PlayVideo plays, or until a key, and opens the menu directly.
#pragma once

#include "screens/startup/SkippableIntro.h"

class PlayVideo;

class Intro : public SkippableIntro {
public:
    static void Describe(engine::TypeBuilder<Intro>& type);

    void OnFirstActivation() override;
    void OnFrame() override;

    /// Does nothing unless `menu` is set.
    void End(bool menu);

private:
    engine::Routine IntroProgress();

    engine::Ref<PlayVideo> _video;
};
