/*
 * Hands the animator and the path component to the reflection registry in one call.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BezierPath.h"
#include "engine/reflection/Reflection.h"

namespace engine {

void RegisterAnimationTypes() {
    Register<Animator, BezierPath>();
}

}  // namespace engine
