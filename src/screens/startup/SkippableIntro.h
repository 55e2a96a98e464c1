// What the two kinds of intro share: the rules for skipping, and that an intro ends only once.
#pragma once

#include "engine/scene/Component.h"

class SkippableIntro : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SkippableIntro>& type);

protected:
    /// Once a frame, with whether the player is pressing something.
    bool WantsToSkip(bool pressed);
    /// True the first time only.
    bool BeginEnding() { return !std::exchange(_ended, true); }

private:
    bool _canSkip = true;
    /// Off, the intro skips itself after `_skipTimeout`.
    bool _skipPress = true;
    float _skipTimeout = 0.05f;  // seconds
    bool _skip = false;
    float _skipInvokeTime = 0;
    bool _ended = false;
};
