#include "kit/animation/AnimationTypes.h"

#include "engine/reflection/Reflection.h"
#include "kit/animation/bindings/zdEventBinding.h"
#include "kit/animation/bindings/zdTweenEventBinding.h"
#include "kit/animation/tweens/zdTweenGroup.h"
#include "kit/animation/tweens/zdTweens.h"

void RegisterKitAnimationTypes() {
    engine::Register<zdTweenFloat, zdTweenVector2, zdTweenVector3, zdTweenVector4, zdTweenColor, zdTweenColor32,
                     zdTweenRotation, zdTweenGroup>();
    engine::Register<zdEventBinding, zdTweenEventBinding>();
}
