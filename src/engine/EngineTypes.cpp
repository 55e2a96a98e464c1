#include "engine/EngineTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/services/ServicesTypes.h"

namespace engine {

void RegisterEngineTypes() {
    Register<Object, Transform>();
    RegisterAudioTypes();
    RegisterServicesTypes();
}

}  // namespace engine
