/*
 * Hands the engine the component types of the player and of the run's controls, in three Register
 * calls. A new component of this folder has to be added to one of these lists to be registered
 * with them.
 */
#include "scavenge/player/PlayerTypes.h"

#include "data/items/Item.h"
#include "engine/reflection/Reflection.h"
#include "scavenge/player/InputController.h"
#include "scavenge/player/InputHandler.h"
#include "scavenge/player/JoysticPanel.h"
#include "scavenge/player/PlayerInteraction.h"
#include "scavenge/player/PlayerInventory.h"
#include "scavenge/player/PlayerMovement.h"
#include "scavenge/player/RunCameraFraming.h"
#include "scavenge/player/ScavengePlayer.h"

void RegisterPlayerTypes() {
    engine::Register<ScavengePlayer, PlayerMovement, PlayerInteraction, PlayerInventory>();
    engine::Register<InputPanel, JoysticPanel, InputController, InputHandler>();
    engine::Register<RunCameraFraming>();
}
