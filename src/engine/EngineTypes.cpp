#include "engine/EngineTypes.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"

namespace engine {

void RegisterEngineTypes() {
    Register<Object, Transform>();
}

}  // namespace engine
