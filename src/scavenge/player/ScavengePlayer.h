// The parent who runs through the house. Others reach the parent's movement, hands and arms through it.
#pragma once

#include "data/IDestroyable.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class PlayerInteraction;
class PlayerInventory;
class PlayerMovement;

class ScavengePlayer : public engine::Component, public IDestroyable {
public:
    static void Describe(engine::TypeBuilder<ScavengePlayer>& type);

    PlayerMovement* Movement() const;
    PlayerInventory* Inventory() const;
    PlayerInteraction* Interaction() const;

    void OnDestroyed() override { onDestroy.Raise(); }

private:
    engine::Ref<PlayerInteraction> playerInteraction;
    engine::Ref<PlayerInventory> playerInventory;
    engine::Ref<PlayerMovement> playerMovement;
};
