/*
 * Registers the two label tweens as fields to be filled in, and again as properties that can only
 * be read.
 */
#include "scavenge/widgets/Main.h"

#include "engine/reflection/Reflection.h"
#include "kit/animation/bindings/zdTweenEventBinding.h"

using namespace engine;

void Main::Describe(TypeBuilder<Main>& type) {
    type.Field("_fullLabelTween", &Main::_fullLabelTween)
        .Field("_noRoomTween", &Main::_noRoomTween)
        .Property("FullLabelTween", &Main::FullLabelTween)
        .Property("NoRoomTween", &Main::NoRoomTween);
}
