/*
 * Decides from the described settings, frame by frame, whether an intro may be cut short.
 */
#include "screens/startup/SkippableIntro.h"

#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"

void SkippableIntro::Describe(engine::TypeBuilder<SkippableIntro>& type) {
    type.Field("_canSkip", &SkippableIntro::_canSkip)
        .Field("_skipPress", &SkippableIntro::_skipPress)
        .Field("_skipTimeout", &SkippableIntro::_skipTimeout);
}

bool SkippableIntro::WantsToSkip(bool pressed) {
    if (!_canSkip) return _skip = false;
    if (_skip) return engine::Clock::GameTime() >= _skipInvokeTime;
    if (_skipPress) return pressed;

    // The first call starts the wait: at game time 2.00 with a timeout of 0.05, calls from 2.05 on
    // return true.
    _skip = true;
    _skipInvokeTime = engine::Clock::GameTime() + _skipTimeout;
    return false;
}
