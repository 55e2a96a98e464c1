// The strip of what the parent carries: four slots, first slot first.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class InventoryItem;
#include "kit/animation/tweens/zdTweenPlayableBase.h"

// Only hands out what its fields hold: it starts no tween and changes no slot itself.
class Inventory : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Inventory>& type);

    // Returns the tween for the caller to play; null while none is set.
    zdTweenPlayableBase* Show() const { return _show.Get(); }
    zdTweenPlayableBase* Hide() const { return _hide.Get(); }
    // Refers to the component's own list, so it must not outlive the component.
    const std::vector<engine::Ref<InventoryItem>>& Items() const { return _items; }

private:
    engine::Ref<zdTweenPlayableBase> _show;
    engine::Ref<zdTweenPlayableBase> _hide;
    std::vector<engine::Ref<InventoryItem>> _items;
};
