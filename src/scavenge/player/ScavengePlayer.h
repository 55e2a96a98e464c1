// The root of the running parent, through which the rest of the run reaches its movement, sight and arms.
#pragma once

#include "data/IDestroyable.h"
#include "engine/scene/Component.h"

class PlayerInteraction;
class PlayerInventory;
class PlayerMovement;

class ScavengePlayer : public engine::Component, public IDestroyable {
public:
    static void Describe(engine::TypeBuilder<ScavengePlayer>& type);

    PlayerMovement* Movement() const;
    PlayerInteraction* Interaction() const;
    PlayerInventory* Inventory() const;

    void OnDestroyed() override;
};
