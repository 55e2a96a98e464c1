// What an item needs to know of the player to outline itself. The component that picks items up implements it.
#pragma once

#include "engine/core/Color.h"

class Item;

class IItemHighlights {
public:
    /// For items in sight, for the target, and for a target that is too much to carry.
    virtual engine::Color HighlightColor() const = 0;
    virtual engine::Color TargetHighlightColor() const = 0;
    virtual engine::Color TargetHighlightColorInventoryFull() const = 0;

    virtual bool WillItemFit(const Item& item) const = 0;

protected:
    ~IItemHighlights() = default;
};
