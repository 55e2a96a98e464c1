/*
 * Gathers the registration of the engine's types in one call: the scene's basic types directly,
 * the rest through one function for each area. A new area has to add its call here.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/model/ModelTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Object.h"
#include "engine/services/ServicesTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes() {
    Register<Object, Transform>();
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterAnimationTypes();
    RegisterModelTypes();
    RegisterPhysicsTypes();
    RegisterServicesTypes();
}

}  // namespace engine
