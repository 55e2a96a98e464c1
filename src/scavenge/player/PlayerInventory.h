// What the parent carries, four slots' worth.
#pragma once

#include "engine/scene/Component.h"

class PlayerInventory : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlayerInventory>& type);

    /// Connects to the strip and the labels of the run screen.
    void Initialize();
    bool InventoryShown() const;
    void SetInventoryShown(bool shown);
    /// Everything carried goes into the shelter inventory.
    void DropEverythingToBunker(bool reset);
};
