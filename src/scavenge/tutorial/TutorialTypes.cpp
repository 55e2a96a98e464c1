/*
 * Registers the tutorial's four component types with the engine's reflection in one call; a new
 * component type here must join the list.
 */
#include "scavenge/tutorial/TutorialTypes.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "scavenge/tutorial/Marker.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "scavenge/tutorial/TutorialGUI.h"
#include "scavenge/tutorial/TutorialHands.h"

void RegisterTutorialTypes() {
    engine::Register<ScavengeTutorialDriver, Marker, TutorialGUI, TutorialHands>();
}
