/*
 * Registers the two tweens and the slots as fields, and offers the tweens a second time as
 * properties with a getter alone.
 */
#include "scavenge/widgets/Inventory.h"

#include "engine/reflection/Reflection.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"
#include "scavenge/widgets/InventoryItem.h"

using namespace engine;

void Inventory::Describe(TypeBuilder<Inventory>& type) {
    type.Field("_show", &Inventory::_show)
        .Field("_hide", &Inventory::_hide)
        .Field("_items", &Inventory::_items)
        .Property("Show", &Inventory::Show)
        .Property("Hide", &Inventory::Hide);
}
