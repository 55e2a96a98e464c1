/*
 * Registers the run's component types and the end camera's parameters with the engine's
 * reflection, all through one call to RegisterRunTypes.
 */
#include "scavenge/run/RunTypes.h"

#include "data/items/Item.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "kit/animation/bindings/zdTweenEventBinding.h"
#include "kit/animation/tweens/zdTweens.h"
#include "scavenge/props/Effector.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/HouseGenerator.h"
#include "scavenge/run/ScavengeDataLogger.h"
#include "scavenge/run/Shelter.h"
#include "scavenge/run/ShelterInventory.h"
#include "scavenge/run/Spawner.h"
#include "scavenge/run/Watch.h"

// The class has no fields or methods to describe, but its header declares this function, so it
// needs a body.
void HouseGenerator::Describe(engine::TypeBuilder<HouseGenerator>& /*type*/) {}

void RegisterRunTypes() {
    engine::Register<SCamParams, GameFlow, Spawner, HouseGenerator, Watch, Shelter, ShelterInventory,
                     ScavengeDataLogger>();
}
