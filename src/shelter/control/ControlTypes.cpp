/*
 * Registers the controller with the reflection system, so that the names listed in its Describe
 * can be used from content.
 */
#include "shelter/control/ControlTypes.h"

#include "engine/reflection/Reflection.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/ItemManager.h"
#include "shelter/family/RationManager.h"
#include "shelter/journal/SurvivalGUI.h"

void RegisterShelterControlTypes() {
    engine::Register<SurvivalControl>();
}
