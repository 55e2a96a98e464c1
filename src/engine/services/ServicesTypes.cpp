/*
 * Registers GamesDispatcher with reflection; nothing happens until RegisterServicesTypes is
 * called.
 */
#include "engine/services/ServicesTypes.h"

#include "engine/reflection/Reflection.h"
#include "engine/services/GamesDispatcher.h"

namespace engine {

void RegisterServicesTypes() {
    Register<GamesDispatcher>();
}

}  // namespace engine
