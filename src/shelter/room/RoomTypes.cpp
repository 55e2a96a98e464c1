/*
 * Hands the room's types to the engine's reflection in two calls, with the three visibility types
 * in the second.
 */
#include "shelter/room/RoomTypes.h"

#include "engine/reflection/Reflection.h"
#include "shelter/room/Fly.h"
#include "shelter/room/SurvivalInteractor.h"
#include "shelter/room/SurvivalPauseButton.h"
#include "shelter/room/VisibilityAlternator.h"
#include "shelter/room/VisibleController.h"

void RegisterRoomTypes() {
    engine::Register<Fly, SurvivalInteraction, BindedItems, SurvivalInteractor, SurvivalPauseButton>();
    engine::Register<VisibilityAlternator, VisibleController, VisibleControllerMain>();
}
