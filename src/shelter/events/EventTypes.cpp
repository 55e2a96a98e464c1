/*
 * Registers the event record types and the event manager with the engine's reflection.
 */
#include "shelter/events/EventTypes.h"

#include "engine/reflection/Reflection.h"
#include "shelter/events/EventManager.h"

void RegisterShelterEventTypes() {
    engine::Register<SurvivalEvent, EventCondition, EventEffect, EventInitializer, EventManager>();
}
