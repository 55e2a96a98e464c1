/*
 * Gives out the player and its parts as plain pointers. The three accessors read references filled
 * in through Describe, while the GlobalTools functions look in the scene and need no
 * ScavengePlayer at hand. Callers should expect null from either way.
 */
#include "scavenge/player/ScavengePlayer.h"

#include "data/GlobalTools.h"
#include "data/items/Item.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "scavenge/player/PlayerInteraction.h"
#include "scavenge/player/PlayerInventory.h"
#include "scavenge/player/PlayerMovement.h"

using namespace engine;

void ScavengePlayer::Describe(TypeBuilder<ScavengePlayer>& type) {
    type.Field("playerInteraction", &ScavengePlayer::playerInteraction)
        .Field("playerInventory", &ScavengePlayer::playerInventory)
        .Field("playerMovement", &ScavengePlayer::playerMovement)
        .Event("onDestroy", &ScavengePlayer::onDestroy)
        .Property("PlayerMovement", &ScavengePlayer::Movement)
        .Property("PlayerInventory", &ScavengePlayer::Inventory)
        .Property("PlayerInteraction", &ScavengePlayer::Interaction);
}

PlayerMovement* ScavengePlayer::Movement() const {
    return playerMovement.Get();
}

PlayerInventory* ScavengePlayer::Inventory() const {
    return playerInventory.Get();
}

PlayerInteraction* ScavengePlayer::Interaction() const {
    return playerInteraction.Get();
}

// The player itself is looked up as a controller, the two functions below search the scene for the
// component directly. They therefore do not depend on the references held by ScavengePlayer.
ScavengePlayer* GlobalTools::GetPlayer() {
    return GetController<ScavengePlayer>();
}

PlayerInventory* GlobalTools::GetPlayerInventory() {
    return Scene::Find<PlayerInventory>();
}

PlayerInteraction* GlobalTools::GetPlayerInteraction() {
    return Scene::Find<PlayerInteraction>();
}
