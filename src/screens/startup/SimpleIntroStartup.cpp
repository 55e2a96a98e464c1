/*
 * Starts the tween held in `_introAnimation` on the first activation, and does nothing if there is
 * none.
 */
#include "screens/startup/SimpleIntroStartup.h"

#include "engine/reflection/Reflection.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"

void SimpleIntroStartup::Describe(engine::TypeBuilder<SimpleIntroStartup>& type) {
    type.Field("_introAnimation", &SimpleIntroStartup::_introAnimation);
}

void SimpleIntroStartup::OnFirstActivation() {
    if (_introAnimation) _introAnimation->Play();
}
