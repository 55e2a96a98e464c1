#include "engine/services/ServicesTypes.h"

#include "engine/services/GamesDispatcher.h"
#include "engine/reflection/Reflection.h"

namespace engine {

void RegisterServicesTypes() {
    Register<GamesDispatcher>();
}

}  // namespace engine
