/*
 * Passes the classes of the kit's animation side to the engine's type registry, in one call for
 * each family of them.
 */
#include "kit/animation/AnimationTypes.h"

#include "engine/reflection/Reflection.h"
#include "kit/animation/behaviours/zdFollowObject.h"
#include "kit/animation/behaviours/zdFollowObject3D.h"
#include "kit/animation/behaviours/zdFollowObjectSorter.h"
#include "kit/animation/behaviours/zdKitBehaviours.h"
#include "kit/animation/bindings/zdControlKeyBinding.h"
#include "kit/animation/bindings/zdDataObjectProxy.h"
#include "kit/animation/bindings/zdEventBinding.h"
#include "kit/animation/bindings/zdEventDrivenPropertyBinding.h"
#include "kit/animation/bindings/zdExpressionPropertyBinding.h"
#include "kit/animation/bindings/zdProxyPropertyBinding.h"
#include "kit/animation/bindings/zdTweenEventBinding.h"
#include "kit/animation/gestures/zdDoubleTapGesture.h"
#include "kit/animation/gestures/zdFlickGesture.h"
#include "kit/animation/gestures/zdHoldGesture.h"
#include "kit/animation/gestures/zdPanGesture.h"
#include "kit/animation/gestures/zdResizeGesture.h"
#include "kit/animation/gestures/zdRotateGesture.h"
#include "kit/animation/gestures/zdTapGesture.h"
#include "kit/animation/tweens/zdTweenGroup.h"
#include "kit/animation/tweens/zdTweens.h"
#include "kit/core/zdControl.h"

// Register takes the classes as template arguments, so a new one needs its header included above
// as well as its name in a list; one left out of the lists compiles all the same and is simply not
// registered here.
void RegisterKitAnimationTypes() {
    engine::Register<zdTweenFloat, zdTweenVector2, zdTweenVector3, zdTweenVector4, zdTweenColor, zdTweenColor32,
                     zdTweenRotation, zdTweenGroup>();
    // zdPropertyBinding has no include under its own name; it comes in through another header.
    engine::Register<zdEventBinding, zdTweenEventBinding, zdPropertyBinding, zdEventDrivenPropertyBinding,
                     zdProxyPropertyBinding, zdDataObjectProxy, zdExpressionPropertyBinding, zdControlKeyBinding>();
    engine::Register<zdTapGesture, zdDoubleTapGesture, zdHoldGesture, zdPanGesture, zdFlickGesture, zdRotateGesture,
                     zdResizeGesture>();
    // The sorter declares no Describe of its own and is created in code, by
    // zdFollowObjectSorter::Instance.
    engine::Register<zdFollowObject, zdFollowObject3D, zdFollowObjectSorter>();
    // These six are all declared in zdKitBehaviours.h.
    engine::Register<AnimatePopup, zdLoadLevelByName, zdQuitOnClick, zdRadarMain, zdRadarMarker, zdWindowTilt>();
}
