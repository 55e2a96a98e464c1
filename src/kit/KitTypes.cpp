/*
 * Registers the kit's component types group by group, so that callers need a single call.
 */
#include "kit/KitTypes.h"

#include "kit/animation/AnimationTypes.h"
#include "kit/controls/ControlTypes.h"
#include "kit/core/CoreTypes.h"
#include "kit/text/TextTypes.h"

void RegisterKitTypes() {
    RegisterKitCoreTypes();
    RegisterKitTextTypes();
    RegisterKitControlTypes();
    RegisterKitAnimationTypes();
}
