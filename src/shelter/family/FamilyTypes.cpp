/*
 * Registers the family's classes with the engine's reflection. Registration is a template over the
 * types, so their defining headers are included here.
 */
#include "shelter/family/FamilyTypes.h"

#include "engine/reflection/Reflection.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/ItemManager.h"
#include "shelter/family/RationManager.h"
#include "shelter/family/SurvivalCharBodyPart.h"

void RegisterFamilyTypes() {
    engine::Register<Character, CharacterManager, SDecorInfo, CharBodyPartData, SurvivalCharBodyPart>();
    engine::Register<ItemManager, RationManager>();
}
