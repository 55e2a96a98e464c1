// What the parent sees, grabs and drops, and the two ways the run can end for it.
#pragma once

#include "engine/scene/Component.h"

class PlayerInteraction : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlayerInteraction>& type);

    void EnableInteraction(bool enableGrab, bool enableDrop, bool showGrabLimit);
    /// A tap: grabs the target, or drops everything at the hatch.
    void InvokeInteraction();
    bool IsPlayerNearShelter() const;
    void JumpToShelter();
    void DuckAndCover();
    /// Whether the jump or the duck and cover has finished.
    bool EndInteractionDone() const;
};
